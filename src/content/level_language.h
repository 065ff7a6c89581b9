#pragma once
// Which level file a case is read from in the player's language, and whether that file fits the
// Chinese one. Every language shares the pictures, the ids and so the saved progress: a file in
// another language differs from the Chinese file in its texts only.
#include <string>
#include <vector>

#include "content/level_records.h"
#include "content/level_shape.h"

// The index key and path of a case's file for a language table ("Chinese", "English",
// "Japanese.txt", "Russian.txt"): Japanese without a JaStagePath reads EnStagePath; a table of
// any other name reads CnStagePath.
struct LevelPath {
    std::string key;  // "EnStagePath"
    std::string path;
};
LevelPath LevelPathFor(const UseStageData& entry, const std::string& table);

// The ending of a picture's name drawn for a language table, as the title banners of the cases
// are ("title_0_En" beside the Chinese "title_0"): "_En", "_Ja", "_Ru", nothing for Chinese.
std::string PictureEnding(const std::string& table);

// Where `translated` departs from the Chinese file `reference` in what belongs to the shared
// pictures: the stages by id, the sections of each stage by id in the same order, their answer
// points and answer sizes. Places are JSON paths in `translated`.
std::vector<LevelProblem> LevelDifferences(const JsonData& reference, const JsonData& translated);

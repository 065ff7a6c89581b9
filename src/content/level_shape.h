#pragma once
// The shape a level file must have to play as its index entry describes it: `stages` stages
// (the entry's sectionNum) with the ids 1 to `stages`, each once, and four sections with the
// ids 1 to 4 in list order. The game's loading reports every departure; so does the authors'
// content check.
#include <string>
#include <vector>

#include "content/level_records.h"

struct LevelProblem {
    std::string place;  // JSON path in the level file: "/stage/0/section/2/sectionId"
    std::string message;
};

std::vector<LevelProblem> LevelShapeProblems(const JsonData& level, int stages);

/*
 * Compares a parsed level with the stage count its index entry gives and returns one entry for
 * each departure, in file order. It changes nothing and does not stop at the first finding, so an
 * empty result means the level has the expected shape.
 */
#include "content/level_shape.h"

#include <set>

namespace {
constexpr std::size_t kSectionsPerStage = 4;
}

std::vector<LevelProblem> LevelShapeProblems(const JsonData& level, int stages) {
    std::vector<LevelProblem> problems;
    auto add = [&](std::string place, std::string message) { problems.push_back({std::move(place), std::move(message)}); };
    if (int(level.stage.size()) != stages)
        add("/stage", "the index gives " + std::to_string(stages) + " stages (sectionNum) but the file has " + std::to_string(level.stage.size()));
    std::set<int> seen;
    for (std::size_t s = 0; s < level.stage.size(); ++s) {
        const StageData& stage = *level.stage[s];
        const std::string at = "/stage/" + std::to_string(s);
        // Uniqueness and range are tested apart, so one stage can yield two entries: with 4
        // stages, a second id 5 is both repeated and outside 1..4.
        if (!seen.insert(stage.stageId).second) add(at + "/stageId", "stage id " + std::to_string(stage.stageId) + " appears twice");
        if (stage.stageId < 1 || stage.stageId > stages)
            add(at + "/stageId", "stage id " + std::to_string(stage.stageId) + " is outside 1.." + std::to_string(stages));
        if (stage.section.size() != kSectionsPerStage)
            add(at + "/section", "a stage has exactly 4 sections, this one " + std::to_string(stage.section.size()));
        // List positions count from 0 and ids from 1, so the section at index 2 must have id 3.
        for (std::size_t q = 0; q < stage.section.size(); ++q)
            if (stage.section[q]->sectionId != int(q) + 1)
                add(at + "/section/" + std::to_string(q) + "/sectionId",
                    "section " + std::to_string(q + 1) + " has id " + std::to_string(stage.section[q]->sectionId) + " (ids 1 to 4 in order)");
    }
    return problems;
}

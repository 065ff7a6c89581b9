#pragma once
// Holder of the loaded puzzle content for the whole process: the level index and the level
// files in load order. It outlives scene reloads, so a reload must clear jsonDataList before
// the next game manager loads again (every load appends).
#include <memory>
#include <string>

#include "base/problem.h"
#include "content/level_records.h"

class GameDataManager {
public:
    static GameDataManager& Instance();

    JsonDataList jsonDataList;
    std::shared_ptr<StageConfigData> stageConfig = std::make_shared<StageConfigData>();

    // 1 when `json` held a level index, now in stageConfig; 0 for empty or broken text, which
    // changes nothing. `source` names the text in the problems handed to `problems`.
    int UpdateStageNum(const std::string& json, const std::string& source = "level index",
                       engine::ProblemSink& problems = engine::LogProblems());
    // 1 when `json` held a level file, now appended to jsonDataList; 0 for empty or broken text.
    int UpdateData(const std::string& json, const std::string& source = "level file", engine::ProblemSink& problems = engine::LogProblems());
};

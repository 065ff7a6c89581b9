/*
 * Parses level JSON into records held by one process-wide instance: a new index replaces the old
 * one, while level files are appended.
 */
#include "content/game_data_manager.h"

#include "content/level_records_json.h"

GameDataManager& GameDataManager::Instance() {
    static GameDataManager instance;
    return instance;
}

int GameDataManager::UpdateStageNum(const std::string& json, const std::string& source, engine::ProblemSink& problems) {
    if (json.empty()) return 0;
    auto index = ParseRecord<StageConfigData>(json, source, problems);
    if (!index) return 0;
    // Only this pointer moves on; a copy of the old shared_ptr held elsewhere still sees the old
    // index.
    stageConfig = std::move(index);
    return 1;
}

int GameDataManager::UpdateData(const std::string& json, const std::string& source, engine::ProblemSink& problems) {
    if (json.empty()) return 0;
    auto file = ParseRecord<JsonData>(json, source, problems);
    if (!file) return 0;
    jsonDataList.push_back(std::move(file));
    return 1;
}

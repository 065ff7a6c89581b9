// Loading of the puzzle content when the game manager wakes: the level index, then every level
// file it lists, in index order, into the process-wide GameDataManager. A broken or missing
// file is reported and skipped; the game goes on with what loaded.
#include "content/game_data_manager.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"

namespace {
const char* const kLevelIndex = "Json/StageNum/StageConfig";
}

void UIGameManager::Init() {
    GameDataManager& data = GameDataManager::Instance();
    auto& log = engine().log();
    auto index = engine().resources().LoadText(kLevelIndex);
    if (!index || index->empty()) {
        log.Error("文件不存在");
        return;
    }
    if (!data.UpdateStageNum(*index, kLevelIndex)) return;  // broken JSON, reported
    stageconfig = data.stageConfig;
    const auto& entries = stageconfig->stage;
    int count = stageconfig->stageNum;
    if (count > int(entries.size())) {
        log.Error(std::string(kLevelIndex) + ": stageNum is " + std::to_string(count) + " but only " +
                  std::to_string(entries.size()) + " cases are listed; loading those");
        count = int(entries.size());
    }
    for (int i = 0; i < count; ++i) {
        const std::string& path = entries[std::size_t(i)].CnStagePath;
        auto text = engine().resources().LoadText(path);
        if (!text) {
            log.Error("level file \"" + path + "\" does not exist (case " + std::to_string(i + 1) + " of " + kLevelIndex + ")");
            continue;
        }
        data.UpdateData(*text, path);  // an empty or broken file takes no place in the list
    }
}

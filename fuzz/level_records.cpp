// The level index and the level files as the game loads them: whatever the text, it is mapped or
// reported line by line, never a crash, and every line can be shown by the driver.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/game_data_manager.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    GameDataManager& content = GameDataManager::Instance();
    content.jsonDataList.clear();
    content.stageConfig = std::make_shared<StageConfigData>();
    content.UpdateStageNum(text, "Json/StageNum/StageConfig");
    content.UpdateData(text, "Json/Case/Case1");
    fuzz::CheckAndForgetLog();
    return 0;
}

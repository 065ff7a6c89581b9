// The player is told once, in their language, when what they play cannot be saved: a toast of the
// activity in the real game, however many frames go by.
#include <gtest/gtest.h>

#include <fstream>

#include "content/game_data_manager.h"
#include "reliability/game_player.h"
#include "support/content_folder.h"

namespace reliability {
namespace {

TEST(SaveNotice, AnUnusableSaveIsToldOnceInThePlayersLanguage) {
    const struct {
        const char* system;
        const char* told;
    } cases[] = {
        {"Chinese", "暂时无法保存进度：存档无法写入。"},
        {"English", "Your progress can't be saved right now."},
        {"Japanese", "セーブデータに書き込めないため、現在は進行状況を保存できません。"},
        {"Russian", "Сейчас не удаётся сохранить прогресс: файл сохранения недоступен для записи."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        testing_support::ContentFolder folder;
        std::ofstream(folder.root() / "blocker") << "a file where the save folder should be";
        GameDataManager::Instance().jsonDataList.clear();
        app::SessionOptions options;
        options.saveDir = folder.root() / "blocker" / "save";
        options.systemLanguage = c.system;
        auto session = folder.Open(options, true);
        session->Start();
        GamePlayer player(*session);
        player.StartPlaying();
        session->Wait(5);
        player.State();
        EXPECT_EQ(player.toasts(), std::vector<std::string>({c.told}));
    }
}

}  // namespace
}  // namespace reliability

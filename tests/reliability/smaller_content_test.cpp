// Progress saved further than the content goes (an update that ships fewer cases, or a --data
// folder with fewer), played through the real game: it starts at the last question there is,
// counts what there is as solved, answers it, and keeps the save as it was, so that with the whole
// content again the player is back where they were.
#include <gtest/gtest.h>

#include "app/loop/command_line.h"
#include "content/game_data_manager.h"
#include "base/log.h"
#include "platform/sqlite/sqlite_settings_store.h"
#include "reliability/game_player.h"
#include "reliability/save_game.h"
#include "support/content_folder.h"

namespace reliability {
namespace {

using nlohmann::json;

// Case 2, stage 2, question 3, as far as the player got.
const platform::StoredValues kSaved = {
    {"MIRTEK04JsonId", 2},    {"MIRTEK04StageId", 2},    {"MIRTEK04SectionId", 3},
    {"MIRTEK04maxJsonId", 2}, {"MIRTEK04maxStageId", 2}, {"MIRTEK04maxSectionId", 3},
};

class SmallerContent : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SqliteSettingsStore store(folder.saveDir() / "settings.sqlite", nullptr);
        for (auto& [key, value] : kSaved) store.SetInt(key, std::get<int>(value));
        store.Commit();
        engine::Log::Get().TakeErrors();
    }

    // The real game on the save folder; with `oneCase`, the level index lists the first case only.
    std::unique_ptr<app::Session> Launch(bool oneCase) {
        GameDataManager::Instance().jsonDataList.clear();  // what a new process starts with
        if (oneCase) {
            json index = ShippedJson("Resources/Json/StageNum/StageConfig.json");
            index["stageNum"] = 1;
            index["stage"] = json::array({index["stage"][0]});
            folder.Write("Resources/Json/StageNum/StageConfig.json", index.dump());
        } else {
            std::filesystem::remove(folder.root() / "Resources/Json/StageNum/StageConfig.json");
        }
        app::SessionOptions options;
        options.saveDir = folder.saveDir();
        options.systemLanguage = "English";
        auto session = folder.Open(options, true);
        session->Start();
        return session;
    }

    platform::StoredValues Progress(app::Session& s) {
        platform::StoredValues progress;
        for (const char* key : kProgressKeys) progress[key] = s.store().All()[key];
        return progress;
    }

    testing_support::ContentFolder folder;
};

TEST_F(SmallerContent, StartsAtTheLastQuestionThereIsAndKeepsTheSaveForTheWholeContent) {
    {
        auto session = Launch(true);
        GamePlayer player(*session);
        player.StartPlaying();
        json state = player.State();
        EXPECT_EQ(state["cursor"], json({{"json", 1}, {"stage", 3}, {"section", 4}}));
        EXPECT_EQ(state["max"], json({{"json", 2}, {"stage", 2}, {"section", 3}}));
        EXPECT_EQ(state["solved"], json({{"right", 12}, {"all", 12}})) << "every question there is";
        const json level = ShippedJson("Resources/Json/Level/Case1.json");
        const json& last = level["stage"][2]["section"][3];
        ASSERT_TRUE(player.Answer({last["answer_x"].get<float>(), last["answer_y"].get<float>()}));
        player.MoveOn();  // the end of the content
        EXPECT_TRUE(player.errors().empty()) << ::testing::PrintToString(player.errors());
        EXPECT_EQ(Progress(*session), kSaved) << "nothing saved lower";
    }
    auto session = Launch(false);
    GamePlayer player(*session);
    player.StartPlaying();
    json state = player.State();
    EXPECT_EQ(state["cursor"], json({{"json", 2}, {"stage", 2}, {"section", 3}}));
    EXPECT_EQ(state["max"], json({{"json", 2}, {"stage", 2}, {"section", 3}}));
    EXPECT_TRUE(player.errors().empty()) << ::testing::PrintToString(player.errors());
    EXPECT_EQ(Progress(*session), kSaved);
}

}  // namespace
}  // namespace reliability

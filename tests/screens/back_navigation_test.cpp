// The back key on the shipped game's screens that the player's walk does not reach: the end
// panel, the recommendation panel, the rate-the-game prompt and the closable ad panel each
// close as their own close control closes them, the one on top first.
#include <gtest/gtest.h>

#include "app/headless/state_report.h"
#include "content/game_data_manager.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "support/content_folder.h"

namespace {

using nlohmann::json;

class BackKeyOnPrompts : public ::testing::Test {
protected:
    void SetUp() override {
        GameDataManager::Instance().jsonDataList.clear();
        app::SessionOptions options;
        options.systemLanguage = "English";
        s = folder.Open(options, true);
        s->Start();
        s->Wait(2.5);
        app::StateReport(*s);
    }
    void TearDown() override {
        s.reset();
        GameDataManager::Instance().jsonDataList.clear();
    }
    bool Shown(const char* panel) { return app::StateReport(*s)["panels"][panel].get<bool>(); }
    engine::GameObject& Object(const char* path) { return *s->engine().scene().FindByPath(path); }

    testing_support::ContentFolder folder;
    std::unique_ptr<app::Session> s;
};

TEST_F(BackKeyOnPrompts, TheEndPanelGoesToTheStageSelectLikeItsCloseButton) {
    // Over the game, as the last question's next button leaves it.
    UIGameManager& m = UIGameManager::Instance();
    m.ClosePanel(PanelName::StartGamePanel);
    m.OpenPanel(PanelName::GamePanel);
    m.OpenPanel(PanelName::WaitPanel);
    s->Key("back");
    EXPECT_FALSE(Shown("WaitPanel"));
    EXPECT_TRUE(Shown("ChoiceLevelPanel"));
}

TEST_F(BackKeyOnPrompts, PromptsOverTheStartScreenCloseOneAtATimeTopFirst) {
    // The prompts lie over the start screen in this order: recommendation, rate, ad.
    UIGameManager::Instance().OpenPanel(PanelName::RcommendPanel);
    Object("/Canvas/ReviewPanel").SetActive(true);
    Object("/Canvas/Ad2Panel").SetActive(true);
    s->Key("back");
    EXPECT_FALSE(Object("/Canvas/Ad2Panel").activeSelf());
    EXPECT_TRUE(Object("/Canvas/ReviewPanel").activeSelf());
    s->Key("back");
    EXPECT_FALSE(Object("/Canvas/ReviewPanel").activeSelf());
    EXPECT_EQ(s->store().GetInt("MIRTEK04isShow"), 0) << "no thanks, not the review";
    EXPECT_TRUE(Shown("RcommendPanel"));
    s->Key("back");
    EXPECT_FALSE(Shown("RcommendPanel"));
    EXPECT_TRUE(Shown("StartGamePanel"));
    json state = app::StateReport(*s);
    EXPECT_EQ(state["toasts"], json::array()) << "three closes, no quit toast yet";
    EXPECT_EQ(state["errors"], json::array());
    s->Key("back");
    EXPECT_EQ(app::StateReport(*s)["toasts"], json::array({"Press back again to exit"}));
    EXPECT_FALSE(s->quit());
}

}  // namespace

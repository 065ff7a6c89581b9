// The settings panel: share and close, the closable ad area, the clue image's tap mode, and
// the language switch, which reloads the scene and resumes at the last saved position.
#include "ads/admob_interface.h"
#include "app/state_report.h"
#include "content/game_data_manager.h"
#include "content/localization_manager.h"
#include "core/ui_game_manager.h"
#include "engine/game_object.h"
#include "engine/widgets/audio_source.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

const std::string kConfig = "/Canvas/ConfigPanel/bg/IsConfigBG/";

class Settings : public ScreensTest {
protected:
    void OpenSettings() {
        Manager().OpenPanel(PanelName::ConfigPanel);  // as the game screen's settings button does
        s->Frames(1);
    }
    std::vector<int> Cursor() { return {Manager().CurrentJsonId(), Manager().CurrentStageId(), Manager().CurrentSectionId()}; }
};

TEST_F(Settings, ShareAndCloseOnlyHideThePanel) {
    LaunchPastSplash();
    ToTheGame();
    app::StateReport(*s);
    for (const char* button : {"ShareBtn", "CloseBtn"}) {
        OpenSettings();
        Tap(kConfig + button);
        EXPECT_FALSE(Shown("ConfigPanel")) << button;
        EXPECT_TRUE(Shown("GamePanel")) << button;
    }
    auto state = app::StateReport(*s);
    EXPECT_EQ(state["urls"], nlohmann::ordered_json::array());
    EXPECT_EQ(state["volumes"], (nlohmann::ordered_json{{"music", 1.0}, {"button", 1.0}}));
}

TEST_F(Settings, TheAdAreaStaysClosedOnceClosed) {
    LaunchPastSplash();
    OpenSettings();
    Tap("/Canvas/ConfigPanel/AdBG/CloseBtn");
    EXPECT_FALSE(Object("/Canvas/ConfigPanel/AdBG").activeSelf());
    EXPECT_TRUE(Shown("ConfigPanel"));
    Tap(kConfig + "CloseBtn");
    OpenSettings();
    EXPECT_FALSE(Object("/Canvas/ConfigPanel/AdBG").activeSelf());
}

TEST_F(Settings, TheTapModeControlTakesTheRedPointAwayAndCloses) {
    LaunchPastSplash();
    ToTheGame();
    Tap("/Canvas/GamePanel/Picture");  // marks a spot
    engine::GameObject& redPoint = Object("/Canvas/GamePanel/Picture/RedPoint");
    ASSERT_TRUE(redPoint.activeSelf());
    OpenSettings();
    Tap(kConfig + "ClickWayBtn");
    EXPECT_FALSE(redPoint.activeSelf());
    EXPECT_FALSE(Shown("ConfigPanel"));
    OpenSettings();
    Tap(kConfig + "ClickWayBtn");  // no red point: the panel just closes
    EXPECT_FALSE(redPoint.activeSelf());
    EXPECT_FALSE(Shown("ConfigPanel"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(Settings, ChineseReloadsTheSceneAtTheLastSavedPositionAndKeepsTheAdFacade) {
    WriteGame({}, SceneOptions{.adFacade = true});
    SaveProgress(1, 2, 3, 1, 2, 3);
    LaunchPastSplash();
    ads::AdmobInterface* facade = ads::AdmobInterface::instance;
    ASSERT_NE(facade, nullptr);
    ASSERT_EQ(Manager().language, "En");
    Tap("/Canvas/StartGamePanel/bg/MusicBtn");  // silence
    ToTheGame();
    Manager().OpenPanel(PanelName::ChoiceLevelPanel);
    s->Frames(1);
    Tap("/Canvas/ChoiceLevelPanel/Stage Scroll View/Viewport/Content/Stage1/Section1");  // chosen, not saved
    ASSERT_EQ(Cursor(), (std::vector<int>{1, 1, 3}));
    OpenSettings();
    Tap(kConfig + "CnBtn");

    EXPECT_EQ(ads::AdmobInterface::instance, facade) << "the facade survives the reload";
    int facades = 0;
    for (auto& root : s->engine().scene().roots()) facades += !root->destroyed && root->name() == "AdmobInterface";
    EXPECT_EQ(facades, 1);
    EXPECT_EQ(Cursor(), (std::vector<int>{1, 2, 3})) << "back at the last saved position";
    EXPECT_EQ(GameDataManager::Instance().jsonDataList.size(), 4u) << "loaded once, not on top of the old list";
    EXPECT_EQ(Manager().jsonDataList.size(), 4u);
    auto state = app::StateReport(*s);
    EXPECT_EQ(state["language"], "Cn");
    EXPECT_EQ(state["table"], "Chinese");
    EXPECT_EQ(state["prefs"]["language"], "Cn");
    EXPECT_EQ(state["prefs"]["Language"], "Chinese");
    EXPECT_EQ(state["volumes"], (nlohmann::ordered_json{{"music", 1.0}, {"button", 1.0}})) << "the scene's volumes again";
    EXPECT_EQ(TextOf("/Canvas/StageStrart/ShowText/Title"), "日记.02");
    EXPECT_TRUE(Object("/Canvas/StartImage").activeSelf()) << "the splash plays again";
    EXPECT_FALSE(Shown("StartGamePanel"));
    EXPECT_FALSE(Shown("ConfigPanel"));
    s->Wait(1.6);
    EXPECT_TRUE(Shown("StartGamePanel")) << "and the start screen returns";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

class LanguageButton : public Settings, public ::testing::WithParamInterface<std::string> {};

TEST_P(LanguageButton, AlwaysEmptiesTheLevelListWritesBothKeysAndReloads) {
    std::string button = GetParam();
    LaunchPastSplash([](app::Session& session) {
        session.store().SetString("language", "En");
        session.store().SetString("Language", "English");
    });
    ToTheGame();
    OpenSettings();
    Tap(kConfig + button);
    EXPECT_FALSE(Shown("GamePanel")) << "a new scene";
    EXPECT_TRUE(Object("/Canvas/StartImage").activeSelf());
    bool chinese = button == "CnBtn";
    auto prefs = app::StateReport(*s)["prefs"];
    EXPECT_EQ(prefs["language"], chinese ? "Cn" : "En");
    EXPECT_EQ(prefs["Language"], chinese ? "Chinese" : "English");
    EXPECT_EQ(Manager().jsonDataList.size(), 4u);
    EXPECT_EQ(LocalizationManager::GetInstance().language, chinese ? "Chinese" : "English");
}

INSTANTIATE_TEST_SUITE_P(Buttons, LanguageButton, ::testing::Values("CnBtn", "EnBtn"));

}  // namespace
}  // namespace screens_test

// The settings panel: share and close, the closable ad area, the clue image's tap mode, and
// the language switch, which reloads the scene and resumes at the last saved position.
#include "ads/admob_interface.h"
#include "app/headless/state_report.h"
#include "content/game_data_manager.h"
#include "content/localization_manager.h"
#include "core/ui_game_manager.h"
#include "engine/game_object.h"
#include "engine/widgets/audio_source.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

// Holds the panel's buttons, but not the ad area, which hangs directly under ConfigPanel and has a
// CloseBtn of its own.
const std::string kConfig = "/Canvas/ConfigPanel/bg/IsConfigBG/";

class Settings : public ScreensTest {
protected:
    // Goes through the manager rather than a button, so it also works while the start screen is
    // up, as the ad area test needs.
    void OpenSettings() {
        Manager().OpenPanel(PanelName::ConfigPanel);  // as the game screen's settings button does
        s->Frames(1);
    }
    // Case, stage, section: the same order as the first three arguments of SaveProgress, so the
    // two can be compared by eye.
    std::vector<int> Cursor() { return {Manager().CurrentJsonId(), Manager().CurrentStageId(), Manager().CurrentSectionId()}; }
};

TEST_F(Settings, ShareAndCloseOnlyHideThePanel) {
    LaunchPastSplash();
    ToTheGame();
    // The result is dropped on purpose: taking a report clears what has piled up, so the one after
    // the loop tells of these taps alone.
    app::StateReport(*s);
    for (const char* button : {"ShareBtn", "CloseBtn"}) {
        OpenSettings();
        Tap(kConfig + button);
        EXPECT_FALSE(Shown("ConfigPanel")) << button;
        EXPECT_TRUE(Shown("GamePanel")) << button;
    }
    auto state = app::StateReport(*s);
    EXPECT_EQ(state["urls"], nlohmann::ordered_json::array());
    // Both volumes still at the scene's 1 show that neither button touched the sound.
    EXPECT_EQ(state["volumes"], (nlohmann::ordered_json{{"music", 1.0}, {"button", 1.0}}));
}

TEST_F(Settings, TheAdAreaStaysClosedOnceClosed) {
    LaunchPastSplash();
    OpenSettings();
    Tap("/Canvas/ConfigPanel/AdBG/CloseBtn");
    EXPECT_FALSE(Object("/Canvas/ConfigPanel/AdBG").activeSelf());
    EXPECT_TRUE(Shown("ConfigPanel"));
    Tap(kConfig + "CloseBtn");
    // Hiding and showing the panel again must not bring the ad area back.
    OpenSettings();
    EXPECT_FALSE(Object("/Canvas/ConfigPanel/AdBG").activeSelf());
}

TEST_F(Settings, TheTapModeControlTakesTheRedPointAwayAndCloses) {
    LaunchPastSplash();
    ToTheGame();
    Tap("/Canvas/GamePanel/Picture");  // marks a spot
    // The reference can be kept through the whole test because nothing here reloads the scene;
    // after a language switch it would have to be looked up again.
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
    // The cursor and the maxima are both case 1, stage 2, question 3, which makes stage 1 solved
    // and open to the tap further down.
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
    // The choice moves the stage from 2 to 1 and leaves the question at 3, so the live cursor now
    // differs from the saved {1, 2, 3} and the check after the reload can tell them apart.
    ASSERT_EQ(Cursor(), (std::vector<int>{1, 1, 3}));
    OpenSettings();
    Tap(kConfig + "CnBtn");

    EXPECT_EQ(ads::AdmobInterface::instance, facade) << "the facade survives the reload";
    int facades = 0;
    // Roots already marked destroyed may still be in the list, so they are left out. A second
    // facade brought in by the reloaded scene would make the sum 2.
    for (auto& root : s->engine().scene().roots()) facades += !root->destroyed && root->name() == "AdmobInterface";
    EXPECT_EQ(facades, 1);
    EXPECT_EQ(Cursor(), (std::vector<int>{1, 2, 3})) << "back at the last saved position";
    // The default content has four cases; a reload that appended to the old list would give 8.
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
    // One second until the splash opens the start screen, then a little over half a second for its
    // fade.
    s->Wait(1.6);
    EXPECT_TRUE(Shown("StartGamePanel")) << "and the start screen returns";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// What a language button writes. The game manager's key is Cn or En here, so English, Japanese and
// Russian share "En" and differ in the table alone.
struct LanguageChoice {
    const char* button;
    const char* code;   // the game manager's "language" key
    const char* table;  // the label table's "Language" key
};

// Japanese and Russian store what a first launch on a Japanese or Russian system chooses.
const LanguageChoice kChoices[] = {
    {"CnBtn", "Cn", "Chinese"}, {"EnBtn", "En", "English"}, {"JaBtn", "En", "Japanese.txt"}, {"RuBtn", "En", "Russian.txt"}};

class LanguageButton : public Settings, public ::testing::WithParamInterface<LanguageChoice> {
protected:
    // The button whose mark shows: exactly one.
    std::string Marked() {
        // Joins the names of all marked buttons, so two marks give something like "CnBtnEnBtn" and
        // none gives an empty string; both fail a comparison with a single name.
        std::string marked;
        for (const LanguageChoice& c : kChoices)
            if (Object(kConfig + c.button + "/Current").activeSelf()) marked += c.button;
        return marked;
    }
};

// The run for EnBtn picks the language already in use, which shows that the reload does not depend
// on a change.
TEST_P(LanguageButton, AlwaysEmptiesTheLevelListWritesBothKeysAndReloads) {
    const LanguageChoice choice = GetParam();
    // Both keys are set before the scene loads, so the starting language is English whatever the
    // system's is.
    LaunchPastSplash([](app::Session& session) {
        session.store().SetString("language", "En");
        session.store().SetString("Language", "English");
    });
    EXPECT_EQ(Marked(), "EnBtn");
    ToTheGame();
    OpenSettings();
    Tap(kConfig + choice.button);
    // The game was showing before the tap; a fresh scene starts behind its splash with the panel
    // hidden.
    EXPECT_FALSE(Shown("GamePanel")) << "a new scene";
    EXPECT_TRUE(Object("/Canvas/StartImage").activeSelf());
    auto prefs = app::StateReport(*s)["prefs"];
    EXPECT_EQ(prefs["language"], choice.code);
    EXPECT_EQ(prefs["Language"], choice.table);
    EXPECT_EQ(Manager().jsonDataList.size(), 4u);
    EXPECT_EQ(LocalizationManager::GetInstance().language, choice.table);
    EXPECT_EQ(Manager().language, choice.code);
    EXPECT_EQ(Marked(), choice.button);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_P(LanguageButton, TheChoiceIsWhatTheNextLaunchShows) {
    const LanguageChoice choice = GetParam();
    LaunchPastSplash();  // an English system
    ToTheGame();
    OpenSettings();
    Tap(kConfig + choice.button);
    // Same save folder and no preparation of the store, so the language can come from nothing but
    // the keys the button wrote.
    LaunchPastSplash();
    EXPECT_EQ(LocalizationManager::GetInstance().language, choice.table);
    EXPECT_EQ(Manager().language, choice.code);
    EXPECT_EQ(Marked(), choice.button);
}

// A plain TEST_F on the parameterized fixture: it runs once, goes through its own list, and must
// not call GetParam, which has no value here.
TEST_F(LanguageButton, AFirstLaunchMarksTheSystemsLanguage) {
    const std::pair<const char*, const char*> systems[] = {
        {"Chinese", "CnBtn"}, {"ChineseTraditional", "EnBtn"}, {"Japanese", "JaBtn"}, {"Russian", "RuBtn"}};
    for (auto [system, button] : systems) {
        options.systemLanguage = system;
        // Emptying the store before the scene loads makes every round a first launch, where the
        // system language alone decides the mark.
        LaunchPastSplash([](app::Session& session) { session.store().DeleteAll(); });
        EXPECT_EQ(Marked(), button) << system;
    }
}

// The button names serve as test name suffixes, so they must stay unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(Buttons, LanguageButton, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.button); });

}  // namespace
}  // namespace screens_test

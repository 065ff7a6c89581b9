// The game screen and the two small panels over it: the question and hint texts of the current
// section, the four buttons, the banner when the question closes, the tutorial once a device.
#include "app/headless/state_report.h"
#include "core/person_data.h"
#include "engine/game_object.h"
#include "platform/settings_store.h"
#include "play_fixture.h"

namespace play_test {
namespace {

using nlohmann::json;

// Plays through the game screen by tapping objects named by panel and path, then reads the result
// back from state reports and object dumps. Most tests launch at a chosen position and use Play,
// which leaves the question open, or PlayToPicture, which goes on until it is closed. The tutorial
// tests launch with tutorialSeen false and start the session twice, because what they check lies
// in the stored settings.
class GameScreenPanels : public PlayTest {
protected:
    std::string Text(const std::string& target) { return app::DumpObject(*s, Object(target))["text"]; }
    // An object whose dump has no sprite gives null here, which is how the missing illustration is
    // recognised.
    json Sprite(const std::string& target) { return app::DumpObject(*s, Object(target)).value("sprite", json()); }
    bool Active(const std::string& target) { return Object(target).activeInHierarchy(); }
    static constexpr const char* kTitle = "QuestionPanel:bg/ShowTextBG/TitleText";
    static constexpr const char* kQuestion = "QuestionPanel:bg/ShowTextBG/ShowText/Viewport/Content/QuestionText";
    static constexpr const char* kHint = "HintPanel:bg/HintBg/ShowTextBG/HintText";
    static constexpr const char* kPicture = "GamePanel:UI/GameImageMask/GameImage";
    static constexpr const char* kTutorial = "GamePanel:Tutorial";
};

TEST_F(GameScreenPanels, StartsHiddenAndPlayOpensTheGameAndTheQuestion) {
    LaunchAt({1, 1, 1});
    // Read before Play, so this is the state right after launch.
    json panels = State()["panels"];
    for (const char* p : {"GamePanel", "QuestionPanel", "HintPanel", "RigthtPanel", "NotPanel", "WrongPanel", "SolvePanel", "WaitPanel"})
        EXPECT_EQ(panels[p], false) << p;
    Play();
    EXPECT_TRUE(Shown("GamePanel"));
    EXPECT_TRUE(Shown("QuestionPanel"));
    EXPECT_EQ(State()["errors"], json::array());
}

TEST_F(GameScreenPanels, ThePanelsShowTheCurrentSection) {
    struct Case {
        Position at;
        const char *title, *question, *hint, *illustration;
    };
    // The illustration follows the first two numbers only, while title, question and hint also
    // follow the third: {1, 2, 3} shows C1S2 with the texts of C1S2Q3.
    const Case cases[] = {
        {{1, 1, 1}, "1. C1S1Q1", "Question C1S1Q1", "Hint C1S1Q1", "Texture/Image/illust/C1S1"},
        {{1, 2, 3}, "3. C1S2Q3", "Question C1S2Q3", "Hint C1S2Q3", "Texture/Image/illust/C1S2"},
        {{2, 2, 4}, "4. C2S2Q4", "Question C2S2Q4", "Hint C2S2Q4", "Texture/Image/illust/C2S2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        LaunchAt(c.at);
        EXPECT_EQ(Text(kTitle), c.title) << "the table's title: the number, a point, a space and the name";
        EXPECT_EQ(Text(kQuestion), c.question);
        EXPECT_EQ(Text(kHint), c.hint);
        EXPECT_EQ(Sprite(kPicture), c.illustration) << "the .png of the level file comes off";
    }
}

TEST_F(GameScreenPanels, AMissingIllustrationLeavesThePictureEmptyWithoutAMessage) {
    WriteContent();
    // The order matters: the content has to exist before its picture can be removed, and the
    // picture has to be gone before the launch.
    std::filesystem::remove(folder.root() / "Resources/Texture/Image/illust/C1S1.png");
    LaunchAt({1, 1, 1});
    EXPECT_EQ(Sprite(kPicture), json());
    Play();
    EXPECT_EQ(State()["errors"], json::array());
}

TEST_F(GameScreenPanels, TheButtonsOpenHintQuestionAndSettings) {
    // Starting at the second question makes the hint text tell the current section from the first
    // one.
    LaunchAt({1, 1, 2});
    PlayToPicture();
    EXPECT_FALSE(Shown("QuestionPanel"));
    TapObject("GamePanel:UI/HintBtn");
    EXPECT_TRUE(Shown("HintPanel"));
    EXPECT_EQ(Text(kHint), "Hint C1S1Q2");
    TapObject("HintPanel:bg/HintBg/ShowTextBG/CloseBtn");
    EXPECT_FALSE(Shown("HintPanel"));
    TapObject("GamePanel:UI/QuestionBtn");
    EXPECT_TRUE(Shown("QuestionPanel"));
    TapObject("QuestionPanel:bg/ShowTextBG/CloseBtn");
    TapObject("GamePanel:UI/ConfigBtn");
    EXPECT_TRUE(Shown("ConfigPanel"));
    // Settings opens with the game screen still shown, unlike Back, which hides it.
    EXPECT_TRUE(Shown("GamePanel"));
}

TEST_F(GameScreenPanels, ClosingTheQuestionShowsTheBannerEveryTime) {
    LaunchAt({1, 1, 1});
    Play();
    // Watching starts once the question is already open, so the calls taken below come from the
    // two closings and the reopening between them.
    WatchPanelsDuringAdCalls({"QuestionPanel"});
    TapObject("QuestionPanel:bg/ShowTextBG/CloseBtn");
    TapObject("GamePanel:UI/QuestionBtn");
    // Two closings give two calls, and opening the question from its button adds none.
    TapObject("QuestionPanel:bg/ShowTextBG/CloseBtn");
    // The panel is gone by the time the banner is asked for.
    EXPECT_EQ(TakeAdCalls(), (std::vector<std::string>{"BannerloadExpressAd_600_90", "BannerloadExpressAd_600_90"}));
}

TEST_F(GameScreenPanels, WithoutAnAdFacadeTheQuestionStillCloses) {
    // Has to be set before the launch, which builds the session the test then plays.
    scene.ads = false;
    LaunchAt({1, 1, 1});
    // This closes the question itself, going through the same step that asks for a banner when
    // there are ads.
    PlayToPicture();
    EXPECT_FALSE(Shown("QuestionPanel"));
    EXPECT_EQ(State()["errors"], json::array());
}

TEST_F(GameScreenPanels, BackGoesToTheStageSelectAndKeepsTheZoom) {
    LaunchAt({1, 1, 1});
    PlayToPicture();
    PinchBy(100);
    DragBy(50, -80);
    // Marks a spot so that there is a red point and an answer button to lose. Back clears both,
    // while the zoom of 2 and the offset remain.
    TapPicture(0, 0);
    TapObject("GamePanel:UI/BackBtn");
    json state = State();
    EXPECT_FALSE(state["panels"]["GamePanel"]);
    EXPECT_TRUE(state["panels"]["ChoiceLevelPanel"]);
    EXPECT_EQ(state["picture"], (json{{"zoom", 2.0}, {"offset", {50.0, -80.0}}, {"redPoint", nullptr}, {"answerButton", false}}));
}

TEST_F(GameScreenPanels, TheTutorialComesOncePerDevice) {
    Launch({}, /*tutorialSeen=*/false);
    EXPECT_FALSE(Active(kTutorial));
    Play();
    EXPECT_TRUE(Active(kTutorial));
    // The flag is stored as soon as the tutorial is shown, before the tap that dismisses it.
    EXPECT_EQ(State()["prefs"][PersonData::First], 1);
    TapObject("QuestionPanel:bg/ShowTextBG/CloseBtn");  // the question lies over it
    TapObject(kTutorial);
    EXPECT_FALSE(Active(kTutorial)) << "a tap on the overlay dismisses it";
    TapObject("GamePanel:UI/BackBtn");
    // Back led to the stage select, which has to be closed before Play can be used again.
    TapObject("ChoiceLevelPanel:CloseBtn");
    Play();
    // With the panel known to be shown, the next check speaks of the tutorial alone.
    EXPECT_TRUE(Shown("GamePanel"));
    EXPECT_FALSE(Active(kTutorial)) << "not on a second show";
    s->Frames(1);
    Launch({}, /*tutorialSeen=*/false);  // a restart: the first run stored "First"
    Play();
    EXPECT_FALSE(Active(kTutorial));
}

TEST_F(GameScreenPanels, ClearingTheStoreBringsTheTutorialBack) {
    Launch({}, /*tutorialSeen=*/false);
    PlayToPicture();
    // By now the first run has shown the tutorial, and so stored its flag.
    TapObject(kTutorial);
    s->Frames(1);
    // The callback empties the store for the second launch. Without it this would be the restart
    // of the test above, where the stored flag keeps the tutorial away.
    Launch([](platform::SettingsStore& store) { store.DeleteAll(); }, /*tutorialSeen=*/false);
    Play();
    EXPECT_TRUE(Active(kTutorial));
}

}  // namespace
}  // namespace play_test

// The start screen: start at the current question (with the stage intro on a stage's first
// question), unlock-all, the web links and the sound switch shared with the settings panel.
#include "app/headless/state_report.h"
#include "core/ui_game_manager.h"
#include "engine/game_object.h"
#include "engine/widgets/audio_source.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

// The start panel's buttons lie directly below this path, so a test only adds the button's name.
const std::string kStart = "/Canvas/StartGamePanel/bg/";

// The parameter is the number of the section that the saved progress stands at, counted from 1
// within its stage.
class StartAtSection : public ScreensTest, public ::testing::WithParamInterface<int> {};

TEST_P(StartAtSection, OpensTheGameAndTheQuestionAndTheIntroOnlyAtTheFirst) {
    int section = GetParam();
    // Just the third argument changes between the runs, so a different outcome can come from
    // nothing but the current section.
    SaveProgress(1, 2, section, 1, 2, 4);
    LaunchPastSplash();
    ASSERT_TRUE(Shown("StartGamePanel"));
    Tap(kStart + "StartBtn");
    EXPECT_TRUE(Shown("GamePanel"));
    EXPECT_TRUE(Shown("QuestionPanel"));
    // Two bools are compared, so this checks both ways: for section 1 the intro must show, for 2,
    // 3 and 4 it must not.
    EXPECT_EQ(Shown("StageStrart"), section == 1);
    EXPECT_FALSE(Shown("StartGamePanel"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Sections, StartAtSection, ::testing::Values(1, 2, 3, 4));

TEST_F(ScreensTest, TheIntroShownByStartShowsTheCurrentCaseAndStage) {
    // The third argument is 1, the first section of the stage; with a later one the intro would
    // not open and there would be no texts to check.
    SaveProgress(2, 2, 1, 2, 2, 1);
    LaunchPastSplash();
    Tap(kStart + "StartBtn");
    ASSERT_TRUE(Shown("StageStrart"));
    EXPECT_EQ(Object("/Canvas/StageStrart/ShowText/Title").GetComponent<engine::Text>()->text(), "Chapter 2");
    EXPECT_EQ(Object("/Canvas/StageStrart/ShowText/Content").GetComponent<engine::Text>()->text(), "C2S2");
    // Case and stage are both 2 here while the picture's path ends in 1, so its number is one
    // below theirs.
    EXPECT_EQ(Object("/Canvas/StageStrart/bg").GetComponent<engine::Image>()->sprite->path, "Texture/case/1");
}

TEST_F(ScreensTest, UnlockAllOpensEverythingSolvesNothingAndRaisesTheFurthestCaseToTwo) {
    LaunchPastSplash();
    // Pins the starting value, so that the 2 expected below is known to come from the tap.
    ASSERT_EQ(Manager().maxJsonId, 1);
    Tap(kStart + "OpenBtn");
    EXPECT_EQ(Manager().maxJsonId, 2);
    EXPECT_EQ(Manager().maxStageId, 1);
    for (auto& json : Manager().jsonDataList)
        for (auto& stage : json->stage) {
            EXPECT_TRUE(stage->isStageOpen) << stage->stageName;
            for (auto& section : stage->section) {
                // Open and solved are separate flags: the button may set the first on every
                // section but must leave the second alone.
                EXPECT_TRUE(section->isSectionOpen) << section->sectionName;
                EXPECT_FALSE(section->isPrefect) << section->sectionName;
            }
        }
    EXPECT_TRUE(Shown("StartGamePanel")) << "the start screen stays";
    s->Frames(1);
    // value() falls back to 0 when the key is absent, so this holds for a key that was never
    // written. The frame run just before gives a late save the chance to show up.
    EXPECT_EQ(app::StateReport(*s)["prefs"].value("MIRTEK04maxJsonId", 0), 0) << "nothing is saved";
}

TEST_F(ScreensTest, UnlockAllNeverLowersTheFurthestCase) {
    // The furthest case starts at 3, above the 2 that the button raises it to. Setting it to 2
    // without comparing would pass the test before this one and fail here.
    SaveProgress(3, 1, 1, 3, 1, 1);
    LaunchPastSplash();
    Tap(kStart + "OpenBtn");
    EXPECT_EQ(Manager().maxJsonId, 3);
}

TEST_F(ScreensTest, TheReviewAndTheTwoLinksOpenTheirConfiguredAddresses) {
    LaunchPastSplash();
    app::StateReport(*s);  // forget what start-up did
    Tap(kStart + "ReviewBtn");
    Tap(kStart + "AgreementBtn");
    Tap(kStart + "PrivacyBtn");
    auto urls = app::StateReport(*s)["urls"];
    // Three plain strings build a JSON array, which is compared element by element, so the
    // addresses must also come in the order of the taps.
    EXPECT_EQ(urls, nlohmann::ordered_json({"https://store.example/app/detective-2", "https://pinpoint.example/p1.html",
                                            "https://pinpoint.example/p2.html"}));
    EXPECT_TRUE(Shown("StartGamePanel"));
}

TEST_F(ScreensTest, AnAddressTheConfigDoesNotGiveOpensNothing) {
    WriteGame();
    // Written after WriteGame, so that this is the config in place at launch. It has no entry for
    // the review address, which makes ReviewBtn the case of a missing key.
    folder.Write("config/game.json", R"({"web": {"userAgreement": ""}})");
    LaunchPastSplash();
    // Reading the report uses up the addresses gathered so far, so the report read after the taps
    // holds theirs alone.
    app::StateReport(*s);
    Tap(kStart + "ReviewBtn");
    Tap(kStart + "AgreementBtn");
    EXPECT_EQ(app::StateReport(*s)["urls"], nlohmann::ordered_json::array());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

class SoundSwitch : public ScreensTest {
protected:
    // Music first, button sound second; the expected pairs below rely on this order.
    std::pair<float, float> Volumes() { return {Manager().audioSource->volume(), Manager().btnAudio->volume()}; }
    // The start screen's button first, the settings panel's second. Each has its own set of
    // pictures, under Texture/top and Texture/play, so equal states still give different paths.
    std::pair<std::string, std::string> Pictures() {
        auto path = [this](const std::string& at) {
            auto& sprite = Object(at).GetComponent<engine::Image>()->sprite;
            // An image without a sprite gets a fixed text in place of a path, which avoids the
            // null pointer and lets a test tell "not set yet" from on and off.
            return sprite ? sprite->path : std::string("(scene picture)");
        };
        return {path(kStart + "MusicBtn"), path("/Canvas/ConfigPanel/bg/IsConfigBG/MusicBtn")};
    }
};

TEST_F(SoundSwitch, AMixedStateCountsAsOnAndBothButtonsFollow) {
    // Music is silent and the buttons are at 0.5. One volume above 0 is enough to count as on, so
    // the first tap switches both to 0.
    WriteGame({}, SceneOptions{.musicVolume = 0, .buttonVolume = 0.5f});
    LaunchPastSplash();
    EXPECT_EQ(Pictures(), (std::pair<std::string, std::string>{"(scene picture)", "(scene picture)"})) << "not set at start";
    Tap(kStart + "MusicBtn");
    EXPECT_EQ(Volumes(), (std::pair{0.f, 0.f}));
    EXPECT_EQ(Pictures(), (std::pair<std::string, std::string>{"Texture/top/btn_music_off", "Texture/play/btn_music_off"}));
    Tap(kStart + "MusicBtn");
    // Switching on sets both to full volume: the 0.5 from the scene does not come back, and the
    // music that began at 0 is now heard too.
    EXPECT_EQ(Volumes(), (std::pair{1.f, 1.f}));
    EXPECT_EQ(Pictures(), (std::pair<std::string, std::string>{"Texture/top/btn_music_on", "Texture/play/btn_music_on"}));
    EXPECT_EQ(app::StateReport(*s)["volumes"], (nlohmann::ordered_json{{"music", 1.0}, {"button", 1.0}}));
}

TEST_F(SoundSwitch, TheSettingsButtonSwitchesTheSameSound) {
    // The mirror of the mixed state above: here the music is the one that sounds, and the first
    // tap must again switch off.
    WriteGame({}, SceneOptions{.musicVolume = 0.5f, .buttonVolume = 0});
    LaunchPastSplash();
    Manager().OpenPanel(PanelName::ConfigPanel);  // the game screen's settings button
    Tap("/Canvas/ConfigPanel/bg/IsConfigBG/MusicBtn");
    EXPECT_EQ(Volumes(), (std::pair{0.f, 0.f}));
    // The start screen's picture has to change as well, although the tap was on the settings
    // panel's button.
    EXPECT_EQ(Pictures(), (std::pair<std::string, std::string>{"Texture/top/btn_music_off", "Texture/play/btn_music_off"}));
    Tap("/Canvas/ConfigPanel/bg/IsConfigBG/MusicBtn");
    EXPECT_EQ(Volumes(), (std::pair{1.f, 1.f}));
    EXPECT_EQ(Pictures(), (std::pair<std::string, std::string>{"Texture/top/btn_music_on", "Texture/play/btn_music_on"}));
    EXPECT_TRUE(Shown("ConfigPanel")) << "the sound button leaves the panel open";
}

}  // namespace
}  // namespace screens_test

// The small prompts: the rate-the-game prompt, the closable ad panel, the recommendation
// panel and the network notice with its ten-second check.
#include "app/headless/state_report.h"
#include "core/ui_game_manager.h"
#include "engine/game_object.h"
#include "engine/widgets/image.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using Prompts = ScreensTest;

TEST_F(Prompts, TheReviewPromptSendsThePlayerToTheStoreOnlyOnce) {
    LaunchPastSplash();
    engine::GameObject* prompt = &Object("/Canvas/ReviewPanel");
    EXPECT_FALSE(prompt->activeSelf()) << "hidden after its start-up";
    // Called for its effect, with the result dropped: the address and log lists are compared
    // exactly below, so entries from start-up must be taken out before the tap.
    app::StateReport(*s);
    prompt->SetActive(true);  // as a control of the scene would
    Tap("/Canvas/ReviewPanel/bg/ReviewBtn");
    EXPECT_FALSE(prompt->activeSelf());
    auto state = app::StateReport(*s);
    EXPECT_EQ(state["urls"], nlohmann::ordered_json({"https://store.example/app/pinpoint"}));
    EXPECT_EQ(state["log"], nlohmann::ordered_json({"这里是安卓设备"}));
    EXPECT_EQ(state["prefs"]["MIRTEK04isShow"], 1);
    EXPECT_EQ(Manager().isShow, 1);

    Launch();  // another day
    // Read right after the first frame, before any tap: the value 1 can only have come from the
    // saved preference.
    EXPECT_EQ(Manager().isShow, 1);
    // Launch has replaced the session and its scene, so the earlier pointer must not be used
    // again.
    prompt = &Object("/Canvas/ReviewPanel");
    s->Wait(1.6);
    app::StateReport(*s);
    prompt->SetActive(true);
    Tap("/Canvas/ReviewPanel/bg/ReviewBtn");
    EXPECT_FALSE(prompt->activeSelf());
    state = app::StateReport(*s);
    // The prompt closes as before, but with the flag already saved no address is opened.
    EXPECT_EQ(state["urls"], nlohmann::ordered_json::array());
    EXPECT_EQ(state["prefs"]["MIRTEK04isShow"], 1);
}

TEST_F(Prompts, NoThanksOnlyClosesThePrompt) {
    LaunchPastSplash();
    auto before = app::StateReport(*s)["prefs"];
    Object("/Canvas/ReviewPanel").SetActive(true);
    Tap("/Canvas/ReviewPanel/bg/NoThanksBtn");
    EXPECT_FALSE(Object("/Canvas/ReviewPanel").activeSelf());
    auto after = app::StateReport(*s);
    // Comparing all preferences, not one key, shows that declining stores nothing, so the prompt
    // is not marked as answered.
    EXPECT_EQ(after["prefs"], before);
    EXPECT_EQ(after["urls"], nlohmann::ordered_json::array());
}

TEST_F(Prompts, TheAdPanelStartsHiddenAndItsCloseButtonHidesItAgain) {
    LaunchPastSplash();
    engine::GameObject& panel = Object("/Canvas/Ad2Panel");
    EXPECT_FALSE(panel.activeSelf());
    panel.SetActive(true);
    s->Frames(1);
    Tap("/Canvas/Ad2Panel/bg/CloseBtn");
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(Prompts, TheRecommendationPanelShowsItsPictureWhenOpened) {
    LaunchPastSplash();
    EXPECT_FALSE(Shown("RcommendPanel"));
    // The scene gives this panel's Image only a colour, so the picture's path must have been set
    // at start-up, before the panel is first opened.
    EXPECT_EQ(Object("/Canvas/RcommendPanel").GetComponent<engine::Image>()->sprite->path, "Texture/Image/illust/Stage1_1");
    Manager().OpenPanel(PanelName::RcommendPanel);
    s->Frames(1);
    Tap("/Canvas/RcommendPanel/CloseBtn");
    EXPECT_FALSE(Shown("RcommendPanel"));
}

TEST_F(Prompts, TheNetworkNoticeMovesUnderItsAnchorKeepingItsLocalPlacementAndHides) {
    Launch();
    // The scene places NetConnect directly under the Canvas, so finding it at this path already
    // proves the move.
    engine::GameObject& notice = Object("/Canvas/NetAnchor/NetConnect");
    EXPECT_FALSE(notice.activeSelf());
    // The scene's own numbers are kept relative to the new parent. Holding its place on the screen
    // instead would give -95, -93, as the anchor sits at 100, 100.
    EXPECT_EQ(notice.transform().anchoredPosition(), (engine::Vec2{5, 7}));
}

TEST_F(Prompts, AShownNoNetworkNoticeIsHiddenAtTheNextTenSecondCheck) {
    Launch();  // the check runs 10 s after start-up, then every 10 s
    engine::GameObject& notice = Object("/Canvas/NoNet");
    s->Wait(2);
    notice.SetActive(true);  // a control of the scene shows it
    // 2 + 7.9 is 9.9 s, just short of the first check; the next 0.2 s passes it at 10.1 s.
    s->Wait(7.9);
    EXPECT_TRUE(notice.activeSelf());
    s->Wait(0.2);
    EXPECT_FALSE(notice.activeSelf()) << "the first check";
    notice.SetActive(true);
    // Now at 19.9 s, and the last wait ends at 20.1 s, so the second check falls between the two
    // expectations.
    s->Wait(9.8);
    EXPECT_TRUE(notice.activeSelf());
    s->Wait(0.2);
    EXPECT_FALSE(notice.activeSelf()) << "the second check";
}

}  // namespace
}  // namespace screens_test

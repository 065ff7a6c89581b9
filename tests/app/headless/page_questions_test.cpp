// What the page asks the game about the screen the player is on: the texts its live region
// reads (that screen's only, from the splash to a question and its verdict), and when the start
// screen's Start button takes taps (not under the splash's first second, as soon as the start
// screen opens beneath its fade, no more once the game screen covers it).
#include <gtest/gtest.h>

#include "app/headless/screen_text.h"
#include "app/headless/state_report.h"
#include "app/headless/tap_reach.h"
#include "app/loop/command_line.h"
#include "app/loop/session.h"

namespace {

// The shipped game in English, its first two frames played.
std::unique_ptr<app::Session> Launch() {
    app::SessionOptions options;
    options.contentRoots = {app::ShippedData()};
    options.systemLanguage = "English";
    auto s = std::make_unique<app::Session>(options);
    s->Start();
    s->Frames(2);
    return s;
}

void TapObject(app::Session& s, const std::string& target) {
    auto rect = app::DumpObject(s, *app::ResolveTarget(s, target))["rect"];
    s.Tap(float(rect[0]) + float(rect[2]) / 2, float(rect[1]) + float(rect[3]) / 2);
    s.Wait(0.5);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ScreenText, ReadsTheTopScreenOnly) {
    auto launched = Launch();
    app::Session& s = *launched;
    EXPECT_TRUE(Has(app::ScreenText(s), "Spot the clue. Find the truth.")) << app::ScreenText(s);  // the splash
    s.Wait(2);
    const std::string start = app::ScreenText(s);
    EXPECT_FALSE(Has(start, "Spot the clue. Find the truth.")) << "the faded splash is not read: " << start;
    EXPECT_FALSE(start.empty());

    TapObject(s, "StartGamePanel:bg/StartBtn");
    TapObject(s, "StageStrart");
    const std::string question = app::ScreenText(s);
    EXPECT_TRUE(Has(question, "The Broken Window")) << question;
    EXPECT_NE(question, start);

    TapObject(s, "QuestionPanel:bg/ShowTextBG/CloseBtn");
    TapObject(s, "GamePanel:Tutorial");
    const engine::Vec2 spot = app::PictureToScreen(s, -150, 75);
    s.Tap(spot.x, spot.y);
    TapObject(s, "GamePanel:UI/GameImageMask/GameImage/AnswerBtn");
    s.Wait(1.1);
    const std::string verdict = app::ScreenText(s);
    EXPECT_FALSE(Has(verdict, "The Broken Window")) << "the verdict, not the question under it: " << verdict;
    EXPECT_NE(verdict, question);
    EXPECT_FALSE(verdict.empty());
}

TEST(TapReach, TheStartButtonTakesTapsOnlyWhileNothingCoversIt) {
    auto launched = Launch();
    app::Session& s = *launched;
    engine::GameObject& start = *app::ResolveTarget(s, "StartGamePanel:bg/StartBtn");
    EXPECT_FALSE(app::TapReaches(s, start)) << "the splash's second";
    s.Wait(1.05);
    EXPECT_TRUE(app::TapReaches(s, start)) << "the start screen under the splash's fade";
    const engine::Vec2 at = s.ScreenCentre(start);
    s.Tap(at.x, at.y);
    s.Wait(0.5);
    EXPECT_FALSE(app::TapReaches(s, start)) << "the game screen over it";
    EXPECT_FALSE(app::TapReaches(s, *app::ResolveTarget(s, "ConfigPanel:bg/IsConfigBG/ShareBtn"))) << "a hidden panel's button";
}

}  // namespace

// When the start screen's Start button takes taps: not under the splash's first second, as soon
// as the start screen opens beneath its fade, and no more once the game screen covers it.
#include "app/headless/tap_reach.h"

#include <gtest/gtest.h>

#include "app/loop/command_line.h"
#include "app/loop/session.h"
#include "app/headless/state_report.h"

namespace {

TEST(TapReach, TheStartButtonTakesTapsOnlyWhileNothingCoversIt) {
    app::SessionOptions options;
    options.contentRoots = {app::ShippedData()};
    options.systemLanguage = "English";
    app::Session s(options);
    s.Start();
    s.Frames(2);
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

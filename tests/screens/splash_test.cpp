// The splash opens the start screen in the frame in which its summed frame time reaches one
// second, then fades out and removes itself.
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets/animation.h"
#include "engine/widgets/image.h"
#include "screens/start/varo_kai_shi_image.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using Splash = ScreensTest;

TEST_F(Splash, OpensTheStartScreenInTheFrameTheSecondIsReached) {
    Launch();  // frame 1
    engine::GameObject& splash = Object("/Canvas/StartImage");
    s->Frames(58);
    EXPECT_FALSE(Shown("StartGamePanel")) << "59 frames make less than a second";
    EXPECT_FALSE(splash.GetComponent<engine::Animation>()->enabled()) << "the fade waits for the second";
    EXPECT_FLOAT_EQ(splash.GetComponent<engine::Image>()->color.a, 1.f);
    s->Frames(1);
    EXPECT_EQ(s->engine().frameCount(), 60) << "sixty frames of 1/60 s";
    EXPECT_TRUE(Shown("StartGamePanel"));
    EXPECT_TRUE(splash.GetComponent<engine::Animation>()->enabled());
    EXPECT_TRUE(splash.activeSelf());
    s->Wait(0.25);
    EXPECT_TRUE(splash.activeSelf()) << "still fading";
    EXPECT_LT(splash.GetComponent<engine::Image>()->color.a, 1.f);
    s->Wait(0.3);
    EXPECT_FALSE(splash.activeSelf()) << "faded out and removed";
    EXPECT_TRUE(Shown("StartGamePanel"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The page showed the same splash while the game's code loaded: that time counts toward the
// second, so a long load opens the start screen in the next frame and a short one waits the rest.
TEST_F(Splash, TimeTheSplashWasShownBeforeTheGameCountsTowardItsSecond) {
    const struct {
        double shown;
        int framesToStart;  // after the first frame
    } cases[] = {{2.5, 1}, {1.0, 1}, {0.5, 30}, {0, 59}, {-1, 59}};
    for (const auto& c : cases) {
        Launch();  // frame 1
        Object("/Canvas/StartImage").GetComponent<Varo::VaroKaiShiImage>()->ShownFor(c.shown);
        s->Frames(c.framesToStart - 1);
        EXPECT_FALSE(Shown("StartGamePanel")) << c.shown;
        s->Frames(1);
        EXPECT_TRUE(Shown("StartGamePanel")) << c.shown;
        s->Wait(0.7);
        EXPECT_FALSE(Object("/Canvas/StartImage").activeSelf()) << "the fade is played whole: " << c.shown;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(Splash, ATransparentSplashRemovesItselfAndNeverOpensTheStartScreen) {
    WriteGame({}, SceneOptions{.splashAlpha = 0});
    Launch();
    EXPECT_FALSE(Object("/Canvas/StartImage").activeSelf());
    s->Wait(2);
    EXPECT_FALSE(Shown("StartGamePanel"));
}

}  // namespace
}  // namespace screens_test

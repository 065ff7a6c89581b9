// The screen adapter fits the 640 x 1136 design to the screen (1136 x 800 in landscape, with
// nothing turned sideways), follows the screen when it is resized or turned, hands the game
// manager its music and opens the splash.
#include "app/headless/state_report.h"
#include "core/ui_game_manager.h"
#include "engine/game_object.h"
#include "engine/widgets/audio_source.h"
#include "engine/widgets/canvas.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

struct Screen {
    int width, height;
    float scale;
};

class ScreenAdapter : public ScreensTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(ScreenAdapter, FitsTheUprightDesignInEveryShape) {
    const Screen& screen = GetParam();
    options.width = screen.width;
    options.height = screen.height;
    Launch();
    auto* scaler = Object("/Canvas").GetComponent<engine::CanvasScaler>();
    EXPECT_NEAR(scaler->scaleFactor, screen.scale, 1e-4);
    ASSERT_FALSE(Manager().panelList.empty());
    for (auto& [name, panel] : Manager().panelList)
        EXPECT_FLOAT_EQ(panel->transform().localEulerAngles().z, 0.f) << ToString(name);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenAdapter,
                         ::testing::Values(Screen{720, 1280, 1.125f},     // the width limits
                                           Screen{1080, 1920, 1.6875f},   //
                                           Screen{1080, 2340, 1.6875f},   //
                                           Screen{768, 1024, 0.90141f},   // the height limits
                                           Screen{640, 1136, 1.0f},       // the design itself
                                           Screen{1000, 1000, 0.88028f},  // square
                                           Screen{1920, 1080, 1.35f},     // landscape, 1136 x 800: the height limits
                                           Screen{2532, 1170, 1.4625f},   // a phone held sideways
                                           Screen{1024, 768, 0.90141f}),  // a tablet held sideways: the width limits
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

// A phone turned on the start screen and back: the canvas covers the new shape in the frame of
// the turn, the player stays where they were, and a tap lands on what is drawn under it.
TEST_F(ScreensTest, ATurnToLandscapeAndBackKeepsTheScreenAndItsTaps) {
    options.width = 1080;
    options.height = 1920;
    LaunchPastSplash();
    ASSERT_TRUE(Shown("StartGamePanel"));
    auto* scaler = Object("/Canvas").GetComponent<engine::CanvasScaler>();
    const struct {
        int width, height;
        float scale;
    } turns[] = {{1920, 1080, 1.35f}, {1080, 1920, 1.6875f}, {2532, 1170, 1.4625f}};
    for (const auto& turn : turns) {
        s->Resize(turn.width, turn.height);
        s->Frames(1);
        EXPECT_NEAR(scaler->scaleFactor, turn.scale, 1e-4) << turn.width << "x" << turn.height;
        const auto rect = app::DumpObject(*s, Object("/Canvas"))["rect"];
        EXPECT_EQ(rect, nlohmann::ordered_json::parse("[0, 0, " + std::to_string(turn.width) + ", " + std::to_string(turn.height) + "]"))
            << "the canvas covers the screen";
        EXPECT_TRUE(Shown("StartGamePanel")) << "the player stays on the start screen";
    }
    // Sideways, the start button opens the game where it is drawn now.
    const engine::Vec2 at = s->ScreenCentre(Object("/Canvas/StartGamePanel/bg/StartBtn"));
    EXPECT_GT(at.x, 1000.f) << "the start button keeps the middle of the wide screen";
    ToTheGame();
    EXPECT_TRUE(Shown("GamePanel"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ScreensTest, TheAdapterHandsOverItsMusicAndOpensTheSplash) {
    Launch();
    EXPECT_EQ(Manager().audioSource, Object("/UICamera").GetComponent<engine::AudioSource>());
    EXPECT_TRUE(Shown("StartImage"));
    EXPECT_FALSE(Shown("StartGamePanel"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace screens_test

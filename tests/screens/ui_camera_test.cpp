// The screen adapter fits the 640 x 1136 design to the screen (1136 x 640 in landscape, with
// every registered panel turned), hands the game manager its music and opens the splash.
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
    bool turned;
};

class ScreenAdapter : public ScreensTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(ScreenAdapter, FitsTheDesignAndTurnsPanelsOnlyInLandscape) {
    const Screen& screen = GetParam();
    options.width = screen.width;
    options.height = screen.height;
    Launch();
    auto* scaler = Object("/Canvas").GetComponent<engine::CanvasScaler>();
    EXPECT_NEAR(scaler->scaleFactor, screen.scale, 1e-4);
    ASSERT_FALSE(Manager().panelList.empty());
    for (auto& [name, panel] : Manager().panelList)
        EXPECT_FLOAT_EQ(panel->transform().localEulerAngles().z, screen.turned ? 90.f : 0.f) << ToString(name);
    EXPECT_FLOAT_EQ(Object("/Canvas/NoNet").transform().localEulerAngles().z, 0.f) << "only panels turn";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenAdapter,
                         ::testing::Values(Screen{720, 1280, 1.125f, false},     // the width limits
                                           Screen{1080, 1920, 1.6875f, false},   //
                                           Screen{1080, 2340, 1.6875f, false},   //
                                           Screen{768, 1024, 0.90141f, false},   // the height limits
                                           Screen{640, 1136, 1.0f, false},       // the design itself
                                           Screen{1000, 1000, 0.88028f, false},  // square counts as portrait
                                           Screen{1920, 1080, 1.6875f, true}),   // landscape
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

TEST_F(ScreensTest, TheAdapterHandsOverItsMusicAndOpensTheSplash) {
    Launch();
    EXPECT_EQ(Manager().audioSource, Object("/UICamera").GetComponent<engine::AudioSource>());
    EXPECT_TRUE(Shown("StartImage"));
    EXPECT_FALSE(Shown("StartGamePanel"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace screens_test

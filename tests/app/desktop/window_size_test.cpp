#include "app/desktop/window_size.h"

#include <gtest/gtest.h>

namespace {

struct SizeCase {
    int usableWidth, usableHeight;
    int width, height;
};

class WindowFit : public testing::TestWithParam<SizeCase> {};

TEST_P(WindowFit, ScalesThePortraitScreenDownWholeToFitTheDisplay) {
    const SizeCase& c = GetParam();
    app::WindowSize s = app::FitWindow(640, 1136, c.usableWidth, c.usableHeight);
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Displays, WindowFit,
                         testing::Values(SizeCase{1920, 1400, 640, 1136},   // room to spare: as it is
                                         SizeCase{1920, 1050, 564, 1002},   // a 1080p desktop: height limits
                                         SizeCase{500, 1400, 484, 859},     // narrow: width limits
                                         SizeCase{0, 0, 640, 1136},         // display unknown
                                         SizeCase{10, 10, 1, 1}));          // absurd: still a window

}  // namespace

// A picture zoomed far past the screen is copied only where it shows: the view of it is the
// same, inside a mask and out, and so are its edges.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/sdl_test_support.h"

using platform::DrawItem;
using platform::DrawList;
using platform::Point;
using namespace sdltest;  // pixel helpers and the plain colours

namespace {

class ZoomedPicture : public testing::Test {
protected:
    void SetUp() override {
        sdltest::ForgetTheDisplay();
        quadrants_ = dir_.File("quadrants.png");
        sdltest::WriteQuadrants(quadrants_);
    }
    // The picture over screen x0..x1, y0..y1 (y up), optionally clipped.
    platform::Pixels Draw(float x0, float y0, float x1, float y1, platform::Clip clip = {}) {
        DrawItem item;
        item.corners = {Point{x0, y0}, Point{x1, y0}, Point{x1, y1}, Point{x0, y1}};
        item.imageFile = quadrants_;
        item.clip = clip;
        DrawList list;
        list.screenWidth = 100;
        list.screenHeight = 100;
        list.items = {item};
        auto px = platform::RenderToPixels(list);
        EXPECT_TRUE(px);
        return px ? *px : platform::Pixels{};
    }

    sdltest::TempDir dir_;
    std::string quadrants_;
};

TEST_F(ZoomedPicture, ShowsThePartThatFallsOnTheScreen) {
    // Ten times its size, its middle on the screen's: the quarters meet at (50, 50).
    const platform::Pixels px = Draw(-110, -110, 210, 210);
    EXPECT_EQ(At(px, 10, 10), kRed);     // top-left of the screen (rows from the top)
    EXPECT_EQ(At(px, 90, 10), kGreen);
    EXPECT_EQ(At(px, 10, 90), kBlue);
    EXPECT_EQ(At(px, 90, 90), kWhite);
    EXPECT_EQ(At(px, 0, 0), kRed) << "up to the screen's edges";
    EXPECT_EQ(At(px, 99, 99), kWhite);
    EXPECT_EQ(At(px, 44, 10), kRed) << "the quarters meet where they should";
    EXPECT_EQ(At(px, 56, 10), kGreen);
}

TEST_F(ZoomedPicture, InsideAMaskItIsTheSameView) {
    const platform::Clip mask{true, 20, 20, 80, 80};  // screen pixels, y up
    const platform::Pixels clipped = Draw(-110, -110, 210, 210, mask), whole = Draw(-110, -110, 210, 210);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool inside = x >= 20 && x < 80 && y >= 20 && y < 80;
            const Rgba8 expected = inside ? At(whole, x, y) : kBlack;
            ASSERT_TRUE(Near(At(clipped, x, y), expected, 2)) << x << ", " << y;
        }
}

TEST_F(ZoomedPicture, APictureOffTheScreenDrawsNothing) {
    const platform::Pixels px = Draw(150, 150, 400, 400);
    for (int y = 0; y < 100; y += 9)
        for (int x = 0; x < 100; x += 9) EXPECT_EQ(At(px, x, y), kBlack);
}

}  // namespace

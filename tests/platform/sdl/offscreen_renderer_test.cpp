/*
 * Draws small display lists in memory and checks chosen pixels of the result. Tests build items
 * and a list, render them and read colours back, either through a one-shot render or through a
 * renderer kept over several frames to watch its cache. Corners and clips count y up from the
 * bottom of the screen, while pixels are read with row 0 at the top, so y 10 on a screen 60 high
 * is the boundary above row 50. Tests that draw into their own surface must end the renderer
 * wrapper first, then the SDL renderer, then the surface.
 */
#include "platform/sdl/offscreen_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/sdl_image_codec.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_surface_pixels.h"
#include "platform/sdl/sdl_test_support.h"

using platform::DrawItem;
using platform::DrawList;
using platform::Point;
using namespace sdltest;  // pixel helpers and the plain colours

namespace {

class OffscreenRendering : public testing::Test {
protected:
    void SetUp() override {
        sdltest::ForgetTheDisplay();
        quadrants_ = dir_.File("quadrants.png");
        sdltest::WriteQuadrants(quadrants_);
        // White leaves a tint unchanged when multiplied, so a quad with this picture shows exactly
        // the item's colour.
        white_ = dir_.File("white.png");
        sdltest::WritePng(white_, 4, 4, [](int, int) { return kWhite; });
    }

    // Corners follow the picture, not the screen: its bottom-left, bottom-right, top-right and
    // top-left land on the four points in that order. An empty image name gives a plain filled
    // quad, and the default colour leaves a picture untinted.
    static DrawItem Quad(std::array<Point, 4> corners, const std::string& image = "", platform::Rgba color = {}) {
        DrawItem item;
        item.corners = corners;
        item.imageFile = image;
        item.color = color;
        return item;
    }
    // The axis-aligned rectangle from (x0, y0) to (x1, y1), screen pixels y up.
    static std::array<Point, 4> Rect(float x0, float y0, float x1, float y1) { return {Point{x0, y0}, Point{x1, y0}, Point{x1, y1}, Point{x0, y1}}; }

    static DrawList List(int w, int h, std::vector<DrawItem> items) {
        DrawList list;
        list.screenWidth = w;
        list.screenHeight = h;
        list.items = std::move(items);
        return list;
    }

    // A failed render is recorded and the test goes on with empty pixels, because the fatal ASSERT
    // macros cannot be used in a function that returns a value.
    static platform::Pixels Render(const DrawList& list) {
        auto pixels = platform::RenderToPixels(list);
        EXPECT_TRUE(pixels);
        return pixels ? *pixels : platform::Pixels{};
    }

    sdltest::TempDir dir_;
    std::string quadrants_, white_;
};

struct OrientationCase {
    const char* what;
    std::array<Point, 4> corners;
    // Colours seen at the top-left, top-right, bottom-left and bottom-right of the 40 x 40 square.
    Rgba8 topLeft, topRight, bottomLeft, bottomRight;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it, failures would show a case as raw bytes.
void PrintTo(const OrientationCase& c, std::ostream* os) { *os << c.what; }

class QuadOrientation : public OffscreenRendering, public testing::WithParamInterface<OrientationCase> {};

// The square covers screen x 10..50 and y 10..50 (y up) of a 60 x 60 screen, that is rows 10..50
// from the top of the picture.
TEST_P(QuadOrientation, PictureFollowsTheCorners) {
    const OrientationCase& c = GetParam();
    const platform::Pixels px = Render(List(60, 60, {Quad(c.corners, quadrants_)}));
    // The samples sit 5 pixels inside the square's corners, well away from its middle at 30 where
    // the four colours meet.
    EXPECT_EQ(At(px, 15, 15), c.topLeft) << c.what;
    EXPECT_EQ(At(px, 45, 15), c.topRight) << c.what;
    EXPECT_EQ(At(px, 15, 45), c.bottomLeft) << c.what;
    EXPECT_EQ(At(px, 45, 45), c.bottomRight) << c.what;
    // Nothing outside the square.
    for (auto [x, y] : {std::pair{5, 30}, {55, 30}, {30, 5}, {30, 55}, {9, 9}, {50, 50}}) EXPECT_EQ(At(px, x, y), kBlack) << c.what << " at " << x << "," << y;
    // With (9, 9) and (50, 50) black above, this pins the edges: pixels 10 to 49 are covered, 40
    // each way, and the far edge is left out.
    EXPECT_NE(At(px, 10, 10), kBlack) << c.what;
    EXPECT_NE(At(px, 49, 49), kBlack) << c.what;
}

// To work out a case, find which picture corner lands at each screen corner. In the anticlockwise
// turn the third point, the picture's green top-right, is (10, 50), so green is seen at the
// top-left; the fourth, its red top-left, is (10, 10), so red is seen at the bottom-left.
INSTANTIATE_TEST_SUITE_P(Cases, QuadOrientation, testing::Values(
    OrientationCase{"upright", {Point{10, 10}, {50, 10}, {50, 50}, {10, 50}}, kRed, kGreen, kBlue, kWhite},
    OrientationCase{"mirrored left to right", {Point{50, 10}, {10, 10}, {10, 50}, {50, 50}}, kGreen, kRed, kWhite, kBlue},
    OrientationCase{"mirrored top to bottom", {Point{10, 50}, {50, 50}, {50, 10}, {10, 10}}, kBlue, kWhite, kRed, kGreen},
    OrientationCase{"half-turned", {Point{50, 50}, {10, 50}, {10, 10}, {50, 10}}, kWhite, kBlue, kGreen, kRed},
    OrientationCase{"quarter-turned anticlockwise", {Point{50, 10}, {50, 50}, {10, 50}, {10, 10}}, kGreen, kWhite, kRed, kBlue},
    OrientationCase{"quarter-turned clockwise", {Point{10, 50}, {10, 10}, {50, 10}, {50, 50}}, kBlue, kRed, kWhite, kGreen}));

// Every pixel different, so a texel out of place shows.
Rgba8 Numbered(int x, int y) { return {std::uint8_t(x * 15), std::uint8_t(y * 30), std::uint8_t(x * y), 255}; }

TEST_F(OffscreenRendering, PicturesAtTheirOwnSizeKeepEveryPixel) {
    const std::string file = dir_.File("numbered.png");
    // At 16 x 8 the channels reach at most 225, 210 and 105, so none wraps around and no two
    // pixels are alike. A larger picture would break that.
    sdltest::WritePng(file, 16, 8, Numbered);
    // Upright at x 2..18, mirrored at x 22..38; both rows 2..10 from the top of a 40 x 12 screen.
    const platform::Pixels px = Render(List(40, 12, {Quad(Rect(2, 2, 18, 10), file), Quad({Point{38, 2}, {22, 2}, {22, 10}, {38, 10}}, file)}));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(At(px, 2 + x, 2 + y), Numbered(x, y)) << x << "," << y;
            // Mirrored, picture column 0 lands on 37, the last pixel of 22..38, and column 15
            // lands on 22.
            ASSERT_EQ(At(px, 37 - x, 2 + y), Numbered(x, y)) << "mirrored " << x << "," << y;
        }
}

TEST_F(OffscreenRendering, PicturesWithinAPixelOfTheirSizeAreDrawnTexelForPixel) {
    const std::string file = dir_.File("numbered.png");
    sdltest::WritePng(file, 16, 8, Numbered);
    // Float layout a fraction of a pixel over, under or beside the picture's own size.
    for (auto [x0, y0, x1, y1] : {std::array{2.3f, 2.0f, 18.6f, 10.4f}, std::array{1.8f, 1.7f, 17.5f, 9.9f}}) {
        // The first rectangle is 16.3 x 8.4 with its top 12 - 10.4 = 1.6 pixels down the screen,
        // the second 15.7 x 8.2 with its top 2.1 down. Both must settle on column 2, row 2 at
        // exactly 16 x 8; stretching to the float size would repeat, drop or blend texels.
        const platform::Pixels px = Render(List(40, 12, {Quad(Rect(x0, y0, x1, y1), file)}));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) ASSERT_EQ(At(px, 2 + x, 2 + y), Numbered(x, y)) << x << "," << y << " drawn from x " << x0;
    }
}

TEST_F(OffscreenRendering, FreelyTurnedQuadsAreDrawnAsTriangles) {
    // A square turned by 45 degrees: a diamond with its points on the middles of a 40 x 40 screen's edges.
    const platform::Pixels px = Render(List(40, 40, {Quad({Point{20, 0}, {40, 20}, {20, 40}, {0, 20}}, "", {1, 0, 0, 1})}));
    // A point is inside the diamond when its distances across and up from (20, 20) add up to less
    // than 20. (20, 3) is 17 away and red, while (2, 2) is 18 + 18 = 36 away and must stay black,
    // which a fill of the bounding box would not give.
    EXPECT_EQ(At(px, 20, 20), kRed);
    EXPECT_EQ(At(px, 20, 3), kRed);
    EXPECT_EQ(At(px, 3, 20), kRed);
    for (auto [x, y] : {std::pair{2, 2}, {37, 2}, {2, 37}, {37, 37}}) EXPECT_EQ(At(px, x, y), kBlack) << x << "," << y;
}

TEST_F(OffscreenRendering, ColourTintsPicturesAndFillsPlainQuads) {
    const platform::Pixels px = Render(List(40, 20, {
        Quad(Rect(0, 0, 20, 20), white_, {1, 0, 0, 1}),
        Quad(Rect(20, 0, 40, 20), "", {0, 1, 0, 1}),
    }));
    EXPECT_EQ(At(px, 10, 10), kRed);
    EXPECT_EQ(At(px, 30, 10), kGreen);
}

TEST_F(OffscreenRendering, HalfTransparentItemsBlendOverWhatIsBelow) {
    DrawList list = List(40, 20, {
        Quad(Rect(0, 0, 40, 20), "", {0, 0, 1, 1}),
        Quad(Rect(0, 0, 20, 20), "", {1, 1, 1, 0.5f}),
        Quad(Rect(20, 0, 40, 20), white_, {1, 0, 0, 0.5f}),
    });
    // Half of white over blue gives 127.5, 127.5, 255, and half of red over blue gives 127.5, 0,
    // 127.5. Near is used because the halves may round either way.
    const platform::Pixels px = Render(list);
    EXPECT_TRUE(Near(At(px, 10, 10), {128, 128, 255, 255})) << int(At(px, 10, 10)[0]);
    EXPECT_TRUE(Near(At(px, 30, 10), {128, 0, 128, 255})) << int(At(px, 30, 10)[0]);
}

TEST_F(OffscreenRendering, ClearColourShowsWhereNothingIsDrawn) {
    // An empty list must still clear the frame. Tests that look for kBlack around their items rely
    // on the default clear colour.
    DrawList list = List(10, 10, {});
    list.clearColor = {0, 0, 1, 1};
    EXPECT_EQ(At(Render(list), 5, 5), kBlue);
}

TEST_F(OffscreenRendering, ClipKeepsDrawingInsideItsRectangle) {
    DrawItem clipped = Quad(Rect(0, 0, 40, 40), "", {1, 0, 0, 1});
    // After the flag come left, bottom, right and top, not a width and height: x 10 to 20 and y 5
    // to 30. The top row is then 40 - 30 = 10, and the area is 10 columns by 25 rows.
    clipped.clip = {true, 10, 5, 20, 30};  // y up: rows 10..35 from the top
    const platform::Pixels px = Render(List(40, 40, {clipped}));
    const auto ink = sdltest::CountInk(px, kBlack, 10, 10, 20, 35);
    EXPECT_EQ(ink.inside, 10 * 25);
    EXPECT_EQ(ink.outside, 0);
}

TEST_F(OffscreenRendering, EmptyClipShowsNothingAndLaterItemsAreUnclipped) {
    DrawItem hidden = Quad(Rect(0, 0, 40, 40), "", {1, 0, 0, 1});
    // Left equals right, so this clip is on but has no width. It must hide the item rather than
    // count as no clip, and it must not carry over to the next item, which sets none.
    hidden.clip = {true, 10, 10, 10, 30};
    DrawItem after = Quad(Rect(30, 0, 40, 40), "", {0, 1, 0, 1});
    const platform::Pixels px = Render(List(40, 40, {hidden, after}));
    EXPECT_EQ(At(px, 10, 20), kBlack);
    EXPECT_EQ(At(px, 35, 20), kGreen);
}

TEST_F(OffscreenRendering, UnreadablePictureIsSkippedAndTheRestIsDrawn) {
    // This file is never written. Its quad must leave the clear colour showing, not a plain fill,
    // and must not stop the items after it.
    const platform::Pixels px = Render(List(20, 20, {
        Quad(Rect(0, 0, 20, 20), dir_.File("missing.png")),
        Quad(Rect(10, 0, 20, 20), "", {0, 1, 0, 1}),
    }));
    EXPECT_EQ(At(px, 5, 10), kBlack);
    EXPECT_EQ(At(px, 15, 10), kGreen);
}

TEST_F(OffscreenRendering, WritesThePictureItRendered) {
    const DrawList list = List(60, 60, {Quad(Rect(10, 10, 50, 50), quadrants_)});
    const std::string file = dir_.File("frame.png");
    ASSERT_TRUE(platform::RenderToPng(list, file));
    auto written = platform::SdlImageCodec().Decode(file);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->width, 60);
    EXPECT_EQ(written->height, 60);
    // PNG is lossless, so the decoded file can be compared byte for byte with a second render of
    // the same list. This also needs rendering to give the same pixels each time.
    EXPECT_EQ(written->rgba, Render(list).rgba);
    // The folder does not exist, and saving has to report that with false instead of succeeding.
    EXPECT_FALSE(platform::RenderToPng(list, dir_.File("no-such-folder/frame.png")));
}

TEST_F(OffscreenRendering, NothingToWriteBeforeAFrameWasRendered) {
    // Without a Render call there is no frame, so reading and saving both have to fail.
    platform::OffscreenRenderer renderer;
    EXPECT_FALSE(renderer.ReadPixels());
    EXPECT_FALSE(renderer.SavePng(dir_.File("frame.png")));
}

// The window's case: an output of another shape than the game's screen.
TEST_F(OffscreenRendering, ScreenIsLetterboxedIntoALargerOutput) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 80, 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        // The inner block ends the wrapper, and with it the textures it caches, while the SDL
        // renderer still exists. SDL textures belong to their renderer and must not be destroyed
        // after it.
        platform::SdlRenderer renderer(sdl);
        DrawList list = List(20, 20, {Quad(Rect(0, 0, 10, 10), "", {1, 0, 0, 1})});  // bottom-left quarter
        list.clearColor = {0, 0, 1, 1};
        renderer.Render(list);
        const platform::Letterbox box = renderer.Box();
        // The scale is the smaller of 80 / 20 = 4 and 40 / 20 = 2. The screen then takes 40 x 40
        // pixels, leaving (80 - 40) / 2 = 20 at each side and nothing above or below.
        EXPECT_FLOAT_EQ(box.scale, 2);
        EXPECT_FLOAT_EQ(box.offsetX, 20);
        EXPECT_FLOAT_EQ(box.offsetY, 0);
        auto px = platform::SurfacePixels(surface);
        ASSERT_TRUE(px);
        EXPECT_EQ(At(*px, 10, 20), kBlack);  // bar
        EXPECT_EQ(At(*px, 70, 20), kBlack);  // bar
        // The quad's x 0..10 becomes 20 + 0..20, and its lower half becomes rows 20..40, so (30,
        // 30) is inside it. The clear colour fills the rest of the screen area but not the bars.
        EXPECT_EQ(At(*px, 30, 30), kRed);
        EXPECT_EQ(At(*px, 50, 30), kBlue);
        EXPECT_EQ(At(*px, 30, 10), kBlue);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

// A picture with smaller copies: each file in a colour of its own, so the frame tells which was drawn.
TEST_F(OffscreenRendering, TheNarrowestCopyThatFillsTheQuadIsDrawn) {
    const std::string whole = dir_.File("p.png"), half = dir_.File("p@32w.png"), quarter = dir_.File("p@16w.png");
    sdltest::WritePng(whole, 64, 64, [](int, int) { return kRed; });
    sdltest::WritePng(half, 32, 32, [](int, int) { return kGreen; });
    sdltest::WritePng(quarter, 16, 16, [](int, int) { return kBlue; });
    const auto copies = std::make_shared<const platform::PictureRenditions>(
        platform::PictureRenditions{{quarter, 16, 16}, {half, 32, 32}});
    struct Case {
        float size;
        Rgba8 expected;
    } cases[] = {{10, kBlue}, {16, kBlue}, {16.3f, kBlue}, {20, kGreen}, {32, kGreen}, {40, kRed}, {64, kRed}};
    // A 16.3-pixel quad still takes the 16-pixel copy, being less than a pixel over. At 20 that
    // copy is too narrow and the 32-pixel one is used; at 40 neither is enough, which leaves the
    // 64-pixel original.
    for (const Case& c : cases) {
        DrawItem item = Quad(Rect(0, 0, c.size, c.size), whole);
        item.renditions = copies;
        const auto pixels = Render(List(64, 64, {item}));
        // Row 58 is 5 rows up from the bottom, where the quad sits, so the sample falls inside
        // even the 10-pixel one.
        EXPECT_TRUE(Near(At(pixels, 5, 63 - 5), c.expected)) << "a quad " << c.size << " pixels wide";
    }
    // A quad turned a quarter shows its width upright: the copy is chosen by the quad's own sides.
    DrawItem tall = Quad({Point{30, 0}, Point{30, 20}, Point{0, 20}, Point{0, 0}}, whole);
    tall.renditions = copies;
    EXPECT_TRUE(Near(At(Render(List(64, 64, {tall})), 5, 63 - 5), kGreen)) << "20 wide along its own bottom edge, 30 tall";
}

TEST_F(OffscreenRendering, ALostDeviceDropsEveryTextureAndTheNextFrameMakesThemAgain) {
    const DrawList list = List(32, 32, {Quad(Rect(0, 0, 32, 32), quadrants_)});
    platform::OffscreenRenderer renderer;
    renderer.Render(list);
    const auto before = renderer.ReadPixels();
    // From here the cache is empty, and the next frame has to rebuild its texture. Equal pixels
    // before and after show that nothing was lost on the way.
    renderer.DeviceLost();
    EXPECT_TRUE(renderer.CachedPictures().empty());
    renderer.Render(list);
    EXPECT_EQ(renderer.CachedPictures(), std::vector<std::string>{quadrants_});
    const auto after = renderer.ReadPixels();
    ASSERT_TRUE(before && after);
    EXPECT_EQ(before->rgba, after->rgba);
}

TEST_F(OffscreenRendering, TexturesNotDrawnForAFewFramesAreReleased) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        platform::SdlRenderer renderer(sdl);
        DrawItem text;
        text.kind = DrawItem::Kind::Text;
        text.corners = Rect(0, 0, 20, 20);
        text.width = text.height = 20;
        text.fontSize = 10;
        text.text = "A";
        const DrawList withBoth = List(20, 20, {Quad(Rect(0, 0, 20, 20), quadrants_), text});
        const DrawList withText = List(20, 20, {text});
        renderer.Render(withBoth);
        EXPECT_EQ(renderer.CachedTextures(), 2u);
        // The picture goes undrawn for kKeepFrames + 1 frames, by which time it must be gone. The
        // text is drawn in each of them, so it never counts as idle.
        for (int frame = 0; frame < platform::SdlRenderer::kKeepFrames + 1; ++frame) renderer.Render(withText);
        EXPECT_EQ(renderer.CachedTextures(), 1u);  // the picture went, the text stayed
        renderer.Render(withBoth);
        EXPECT_EQ(renderer.CachedTextures(), 2u);  // and comes back when drawn again
        auto px = platform::SurfacePixels(surface);
        ASSERT_TRUE(px);
        // The count alone would not show that the reloaded picture is drawn; red in the top-left
        // quadrant does.
        EXPECT_EQ(At(*px, 2, 2), kRed);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

}  // namespace

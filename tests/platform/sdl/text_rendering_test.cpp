// Texts drawn with the real fonts, offscreen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/font_set.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/sdl_test_support.h"

using platform::DrawItem;
using platform::DrawList;
using platform::Point;
using platform::TextAlign;
using sdltest::Rgba8;

namespace {

const Rgba8 kBlack{0, 0, 0, 255};

DrawItem Text(const std::string& text, std::array<Point, 4> corners, float width, float height, float fontSize, TextAlign align = TextAlign::UpperLeft) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text = text;
    item.corners = corners;
    item.width = width;
    item.height = height;
    item.fontSize = fontSize;
    item.align = align;
    return item;
}

std::array<Point, 4> Rect(float x0, float y0, float x1, float y1) { return {Point{x0, y0}, Point{x1, y0}, Point{x1, y1}, Point{x0, y1}}; }

platform::Pixels Render(int w, int h, std::vector<DrawItem> items) {
    sdltest::ForgetTheDisplay();
    DrawList list;
    list.screenWidth = w;
    list.screenHeight = h;
    list.items = std::move(items);
    auto pixels = platform::RenderToPixels(list);
    EXPECT_TRUE(pixels);
    return pixels ? *pixels : platform::Pixels{};
}

TEST(TextRendering, DrawsInsideItsRectangleOnly) {
    // Screen y 20..60 (rows 40..80 from the top) and x 20..180 of a 200 x 100 screen.
    const auto px = Render(200, 100, {Text("Hi 你好 Привет", Rect(20, 20, 180, 60), 160, 40, 18, TextAlign::MiddleCenter)});
    const auto ink = sdltest::CountInk(px, kBlack, 20, 40, 180, 80);
    EXPECT_GT(ink.inside, 200);
    EXPECT_EQ(ink.outside, 0);
    const auto box = sdltest::FindInk(px, kBlack);
    // Centred: about as much room on the left as on the right.
    EXPECT_NEAR(box.x0 - 20, 180 - box.x1, 4);
    EXPECT_NEAR(box.y0 - 40, 80 - box.y1, 6);
}

TEST(TextRendering, TakesTheItemsColour) {
    DrawItem item = Text("Hello", Rect(0, 0, 100, 40), 100, 40, 24);
    item.color = {1, 0, 0, 1};
    const auto px = Render(100, 40, {item});
    int red = 0;
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            const Rgba8 c = sdltest::At(px, x, y);
            EXPECT_EQ(c[1], 0);
            EXPECT_EQ(c[2], 0);
            red += c[0] == 255;
        }
    EXPECT_GT(red, 20);  // the strokes' cores are fully red
}

TEST(TextRendering, TurnsWithItsCorners) {
    // Top-left aligned in a 100 x 100 rectangle: the ink sits in the top-left quarter, and in the
    // bottom-right one when the rectangle is half-turned.
    const auto upright = sdltest::FindInk(Render(100, 100, {Text("Ab", Rect(0, 0, 100, 100), 100, 100, 30)}), kBlack);
    const auto turned = sdltest::FindInk(Render(100, 100, {Text("Ab", {Point{100, 100}, {0, 100}, {0, 0}, {100, 0}}, 100, 100, 30)}), kBlack);
    ASSERT_FALSE(upright.empty);
    ASSERT_FALSE(turned.empty);
    EXPECT_LT(upright.x1, 50);
    EXPECT_LT(upright.y1, 50);
    EXPECT_GT(turned.x0, 50);
    EXPECT_GT(turned.y0, 50);
    EXPECT_NEAR(turned.x1 - turned.x0, upright.x1 - upright.x0, 1);
}

TEST(TextRendering, FontSizeFollowsTheRectanglesScale) {
    // The same layout (100 units wide) shown 100 and 200 pixels wide.
    const auto small = sdltest::FindInk(Render(200, 100, {Text("Hi", Rect(0, 0, 100, 50), 100, 50, 20)}), kBlack);
    const auto large = sdltest::FindInk(Render(200, 100, {Text("Hi", Rect(0, 0, 200, 100), 100, 50, 20)}), kBlack);
    ASSERT_FALSE(small.empty);
    EXPECT_NEAR(double(large.y1 - large.y0) / double(small.y1 - small.y0), 2.0, 0.2);
    EXPECT_NEAR(double(large.x1 - large.x0) / double(small.x1 - small.x0), 2.0, 0.2);
}

TEST(TextRendering, NoBreakSpacesKeepWordsOnOneLine) {
    // Two words that do not fit side by side: a space breaks them onto two lines, a no-break
    // space keeps them on one, running past the rectangle.
    const auto spaced = sdltest::FindInk(Render(200, 100, {Text("Case File", Rect(10, 0, 60, 100), 50, 100, 20)}), kBlack);
    const auto joined = sdltest::FindInk(Render(200, 100, {Text("Case\u00A0File", Rect(10, 0, 60, 100), 50, 100, 20)}), kBlack);
    ASSERT_FALSE(spaced.empty);
    ASSERT_FALSE(joined.empty);
    EXPECT_GT(spaced.y1 - spaced.y0, 30);  // two lines
    EXPECT_LT(joined.y1 - joined.y0, 25);  // one line
    EXPECT_GT(joined.x1, 60);
}

TEST(TextRendering, AShrinkingTextStaysInsideItsRectangleWhereAnotherRunsOut) {
    // One word far wider than its 120 x 40 rectangle at 30 px (x 20..140, rows 30..70).
    DrawItem fixed = Text("Подсказка", Rect(20, 30, 140, 70), 120, 40, 30, TextAlign::MiddleCenter);
    fixed.wrap = false;
    DrawItem shrinking = fixed;
    shrinking.minFontSize = 8;
    const auto runsOut = sdltest::CountInk(Render(200, 100, {fixed}), kBlack, 20, 30, 140, 70);
    const auto fits = sdltest::CountInk(Render(200, 100, {shrinking}), kBlack, 20, 30, 140, 70);
    EXPECT_GT(runsOut.outside, 50);
    EXPECT_EQ(fits.outside, 0);
    EXPECT_GT(fits.inside, 150);

    // The smallest size is kept even where it does not fit: it overflows as an unmarked text does.
    DrawItem floor = fixed;
    floor.minFontSize = 26;
    EXPECT_GT(sdltest::CountInk(Render(200, 100, {floor}), kBlack, 20, 30, 140, 70).outside, 20);

    // A text that fits is drawn at its own size, shrinking or not.
    DrawItem small = Text("Hi", Rect(20, 30, 140, 70), 120, 40, 20, TextAlign::MiddleCenter);
    DrawItem smallShrinking = small;
    smallShrinking.minFontSize = 8;
    const auto a = sdltest::FindInk(Render(200, 100, {small}), kBlack), b = sdltest::FindInk(Render(200, 100, {smallShrinking}), kBlack);
    EXPECT_EQ(a.x1 - a.x0, b.x1 - b.x0);
    EXPECT_EQ(a.y1 - a.y0, b.y1 - b.y0);
}

TEST(TextRendering, NothingForEmptyOrBlankTexts) {
    for (const char* text : {"", "   ", "\u00A0\n"}) {
        const auto ink = sdltest::FindInk(Render(50, 50, {Text(text, Rect(0, 0, 50, 50), 50, 50, 20)}), kBlack);
        EXPECT_TRUE(ink.empty) << text;
    }
}

TEST(FontSet, ChoosesAFontPerCharacter) {
    platform::FontSet fonts;
    ASSERT_TRUE(fonts.HasFonts());
    auto family = [&](char32_t c) {
        TTF_Font* font = fonts.FontFor(c, 16);
        return std::string(font ? fonts.ttf().FontFaceFamilyName(font) : "none");
    };
    EXPECT_EQ(family(U'中'), "WenQuanYi Micro Hei");
    EXPECT_EQ(family(U'の'), "WenQuanYi Micro Hei");
    EXPECT_EQ(family(U'A'), "WenQuanYi Micro Hei");
    EXPECT_EQ(family(U'Ж'), "DejaVu Sans");
    EXPECT_EQ(family(0x2620), "DejaVu Sans");  // a skull, which only the fallback has
    EXPECT_NE(family(0xE000), "none");          // nobody has it: still drawn (as a box)
    EXPECT_GT(fonts.Advance(U'中', 16), fonts.Advance(U'i', 16));
}

}  // namespace

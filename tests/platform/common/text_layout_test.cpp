/*
 * Checks how text is broken into lines and where those lines are placed, using made-up character
 * widths so that no font is needed and sums can be done by hand. Wrapping cases turn the laid-out
 * glyphs back into strings and compare them line by line. Alignment cases compare the coordinates
 * of lines and glyphs, measured from the left and top edges of the rectangle.
 */
#include "platform/common/text_layout.h"

#include <gtest/gtest.h>

#include "platform/common/line_breaks.h"
#include "base/utf8.h"

using platform::TextAlign;

namespace {

// Every character 10 wide, CJK ones 20, lines 10 high.
platform::TextLayout Layout() {
    // The width function is the layout's only source of glyph sizes, so "第1关" measures 20 + 10 +
    // 20 = 50.
    return platform::TextLayout([](char32_t c) { return platform::IsCjk(c) ? 20.0f : 10.0f; }, 10);
}

// Returns the text of each line as laid out. Characters dropped by the layout, such as spaces at a
// break, are missing from the result, which is how the cases can tell.
std::vector<std::string> Lines(const std::string& text, float width, bool wrap = true) {
    std::vector<std::string> out;
    // Height and alignment have no bearing on where lines break, so any fixed values do.
    for (const auto& line : Layout().Lay(utf8::Decode(text), width, 100, TextAlign::UpperLeft, wrap)) {
        std::u32string cps;
        for (const auto& g : line.glyphs) cps.push_back(g.codePoint);
        std::string utf8;
        for (char32_t c : cps) {  // back to UTF-8 for readable failures
            // Three bytes is the longest form written here, so case texts must stay within U+FFFF.
            // The no-break space U+00A0 takes the two-byte branch and becomes C2 A0.
            if (c < 0x80) utf8 += char(c);
            else if (c < 0x800) utf8 += {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
            else utf8 += {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
        }
        out.push_back(utf8);
    }
    return out;
}

using L = std::vector<std::string>;

// One wrapping example: the text, the width it gets, whether wrapping is on, and the lines that
// must come out.
struct WrapCase {
    const char* what;
    std::string text;
    float width;
    bool wrap;
    L lines;
};

// Makes a failing case show up under its description instead of as raw bytes.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.what; }

class TextWrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapping, BreaksWhereAllowed) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(Lines(c.text, c.width, c.wrap), c.lines) << c.what;
}

// A line exactly as wide as the rectangle still fits: "hello world" is 11 x 10 = 110. A closing
// mark may not begin a line, so "一二三，四" at 60 breaks before 三 although 一二三 alone would fill the
// line. Where no break is allowed, the run sticks out past the width and is not split. Newlines
// count even with wrapping off, and an empty text still gives one empty line.
INSTANTIATE_TEST_SUITE_P(Cases, TextWrapping, testing::Values(
    WrapCase{"fits", "hello world", 110, true, L{"hello world"}},
    WrapCase{"at the space", "hello world", 60, true, L{"hello", "world"}},
    WrapCase{"spaces at a break are dropped", "hello   world", 60, true, L{"hello", "world"}},
    WrapCase{"no-break space holds words together", "one\u00A0two\u00A0three four", 50, true, L{"one\u00A0two\u00A0three", "four"}},
    WrapCase{"a joined run overflows rather than break", "a\u00A0bbbbbbbb", 30, true, L{"a\u00A0bbbbbbbb"}},
    WrapCase{"a long word overflows whole", "aaaaaaaa b", 30, true, L{"aaaaaaaa", "b"}},
    WrapCase{"between CJK characters", "一二三四五", 80, true, L{"一二三四", "五"}},
    WrapCase{"CJK beside latin", "第1关开始", 50, true, L{"第1关", "开始"}},
    WrapCase{"closing mark stays with its character", "一二三，四", 60, true, L{"一二", "三，四"}},
    WrapCase{"opening mark stays with its character", "一二「三」", 60, true, L{"一二", "「三」"}},
    WrapCase{"no-break space between CJK", "一\u00A0二三", 30, true, L{"一\u00A0二", "三"}},
    WrapCase{"explicit newline", "ab\ncd", 100, true, L{"ab", "cd"}},
    WrapCase{"empty lines stay", "ab\n\ncd", 100, true, L{"ab", "", "cd"}},
    WrapCase{"carriage returns vanish", "ab\r\ncd", 100, true, L{"ab", "cd"}},
    WrapCase{"no wrapping", "hello world 一二三", 20, false, L{"hello world 一二三"}},
    WrapCase{"no wrapping still breaks at newlines", "hello\nworld", 20, false, L{"hello", "world"}},
    WrapCase{"leading spaces stay", "  ab", 100, true, L{"  ab"}},
    WrapCase{"empty text", "", 100, true, L{""}}));

// Where the left edge and the top of the line must be for one alignment.
struct AlignCase {
    TextAlign align;
    float x, top;
};

void PrintTo(const AlignCase& c, std::ostream* os) { *os << "alignment " << int(c.align); }

class TextAlignment : public testing::TestWithParam<AlignCase> {};

// "ab" is 20 x 10 in a 100 x 50 rectangle.
TEST_P(TextAlignment, PlacesTheLine) {
    const AlignCase& c = GetParam();
    // The 50 high rectangle leaves 40 spare below the 10 high line, and its width leaves 80 beside
    // the text.
    auto lines = Layout().Lay(U"ab", 100, 50, c.align, true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(lines[0].x, c.x);
    EXPECT_FLOAT_EQ(lines[0].top, c.top);
    // The line's width is that of its text, not of the rectangle.
    EXPECT_FLOAT_EQ(lines[0].width, 20);
    ASSERT_EQ(lines[0].glyphs.size(), 2u);
    // Glyph positions already include the alignment offset, so a renderer must not add the line's
    // x again.
    EXPECT_FLOAT_EQ(lines[0].glyphs[0].x, c.x);
    EXPECT_FLOAT_EQ(lines[0].glyphs[1].x, c.x + 10);
}

// With 80 spare across and 40 down, centring takes half, 40 and 20, and right or bottom takes all
// of it.
INSTANTIATE_TEST_SUITE_P(All, TextAlignment, testing::Values(
    AlignCase{TextAlign::UpperLeft, 0, 0}, AlignCase{TextAlign::UpperCenter, 40, 0}, AlignCase{TextAlign::UpperRight, 80, 0},
    AlignCase{TextAlign::MiddleLeft, 0, 20}, AlignCase{TextAlign::MiddleCenter, 40, 20}, AlignCase{TextAlign::MiddleRight, 80, 20},
    AlignCase{TextAlign::LowerLeft, 0, 40}, AlignCase{TextAlign::LowerCenter, 40, 40}, AlignCase{TextAlign::LowerRight, 80, 40}));

// "abcd ef" is 70 wide and breaks at its space in a width of 50. Across, each line is centred
// alone: (50 - 40) / 2 = 5 and (50 - 20) / 2 = 15. Down, the two lines form one block 20 high, so
// the first begins at (50 - 20) / 2 = 15.
TEST(TextLayout, CentresEveryLineByItsOwnWidthAndTheBlockAsAWhole) {
    auto lines = Layout().Lay(U"abcd ef", 50, 50, TextAlign::MiddleCenter, true);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].x, 5);   // "abcd", 40 wide; the dropped space does not count
    EXPECT_FLOAT_EQ(lines[1].x, 15);  // "ef", 20 wide
    EXPECT_FLOAT_EQ(lines[0].top, 15);
    EXPECT_FLOAT_EQ(lines[1].top, 25);
}

// The no-break spaces keep all seven characters on one line. The spare room is then negative, 30 -
// 70 across and 5 - 10 down, and is used as it is, not clamped to zero.
TEST(TextLayout, OverflowingTextIsAlignedPastTheEdges) {
    auto lines = Layout().Lay(U"a\u00A0b\u00A0c\u00A0d", 30, 5, TextAlign::LowerRight, true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(lines[0].x, -40);  // 70 wide in 30
    EXPECT_FLOAT_EQ(lines[0].top, -5);
}

}  // namespace

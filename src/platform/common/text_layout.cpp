/*
 * Splits a text at '\n', fills lines piece by piece, then places the finished block in the
 * rectangle. LayParagraph measures glyph positions from the line's own start; Lay shifts them
 * afterwards, because alignment needs each line's final width and the number of lines.
 */
#include "platform/common/text_layout.h"

#include "platform/common/line_breaks.h"

namespace platform {

// Widths within this of the line's width still fit (float sums of advances are not exact).
static constexpr float kFitSlack = 0.01f;

TextLayout::TextLayout(Advance advance, float lineHeight) : advance_(std::move(advance)), lineHeight_(lineHeight) {}

static bool IsDropped(char32_t c) { return c < 0x20 && c != U'\t'; }  // '\r' and other controls

void TextLayout::LayParagraph(std::u32string_view paragraph, float width, bool wrap, std::vector<LaidOutLine>& lines) const {
    LaidOutLine line;
    float pen = 0;          // end of everything placed on the line, trailing spaces included
    bool hasInk = false;    // anything but spaces on the line yet
    // Closes the current line and resets the state for the next. Trailing spaces go before the
    // width is taken, so right-aligned text ends at its last visible character.
    auto finish = [&] {
        while (!line.glyphs.empty() && IsBreakingSpace(line.glyphs.back().codePoint)) line.glyphs.pop_back();
        line.width = 0;
        if (!line.glyphs.empty()) line.width = line.glyphs.back().x + advance_(line.glyphs.back().codePoint);
        lines.push_back(std::move(line));
        line = {};
        pen = 0;
        hasInk = false;
    };

    // Pieces between break opportunities go on the line whole.
    std::size_t start = 0;
    while (start < paragraph.size()) {
        std::size_t end = start + 1;
        while (end < paragraph.size() && !(wrap && CanBreakBetween(paragraph[end - 1], paragraph[end]))) ++end;
        // Two widths let trailing spaces hang over the edge. With advances of 10 and a width of
        // 50, the piece "cd " after "ab " needs 30 + 20 and fits; its full width would make 60.
        float inkWidth = 0, fullWidth = 0;
        for (std::size_t i = start; i < end; ++i) {
            if (IsDropped(paragraph[i])) continue;
            fullWidth += advance_(paragraph[i]);
            if (!IsBreakingSpace(paragraph[i])) inkWidth = fullWidth;
        }
        // Without `hasInk`, a piece wider than the line would leave an empty line before it.
        if (wrap && hasInk && pen + inkWidth > width + kFitSlack) finish();
        for (std::size_t i = start; i < end; ++i) {
            const char32_t c = paragraph[i];
            if (IsDropped(c)) continue;
            line.glyphs.push_back({c, pen});
            pen += advance_(c);
            if (!IsBreakingSpace(c)) hasInk = true;
        }
        start = end;
    }
    // Runs for an empty paragraph too, so blank lines keep their height and an empty text gives
    // one line of width 0.
    finish();
}

std::vector<LaidOutLine> TextLayout::Lay(std::u32string_view text, float width, float height, TextAlign align, bool wrap) const {
    std::vector<LaidOutLine> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t newline = text.find(U'\n', start);
        LayParagraph(text.substr(start, newline == std::u32string_view::npos ? std::u32string_view::npos : newline - start), width, wrap, lines);
        if (newline == std::u32string_view::npos) break;
        start = newline + 1;
    }

    // Relies on TextAlign being numbered row by row: 5 gives column 2 and row 1, right and middle.
    const int column = int(align) % 3;  // left, centre, right
    const int row = int(align) / 3;     // upper, middle, lower
    const float blockHeight = float(lines.size()) * lineHeight_;
    // A block taller than the rectangle sticks out: height 40 with a block of 60 gives top -10 in
    // the middle row and -20 in the lower.
    const float top = row == 0 ? 0 : row == 1 ? (height - blockHeight) * 0.5f : height - blockHeight;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LaidOutLine& line = lines[i];
        line.top = top + float(i) * lineHeight_;
        line.x = column == 0 ? 0 : column == 1 ? (width - line.width) * 0.5f : width - line.width;
        for (LaidOutGlyph& glyph : line.glyphs) glyph.x += line.x;
    }
    return lines;
}

}  // namespace platform

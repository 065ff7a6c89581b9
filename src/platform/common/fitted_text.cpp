/*
 * Binds the fonts at one pixel size to the layout arithmetic, and finds a fitting size by laying
 * the whole text out anew for each size tried.
 */
#include "platform/common/fitted_text.h"

#include <algorithm>

namespace platform {

static bool IsZeroWidth(char32_t c) { return c == 0x200B || c == 0x2060 || c == 0xFEFF; }

TextLayout FontLayout(FontMetrics& fonts, int pixelSize) {
    // The layout keeps a reference to `fonts`, so the fonts must outlive it.
    return TextLayout(
        [&fonts, pixelSize](char32_t c) {
            // Zero-width characters still steer line breaks but take no room, whatever the font
            // says; a tab advances like a space.
            if (IsZeroWidth(c)) return 0.0f;
            return fonts.Advance(c == U'\t' ? U' ' : c, pixelSize);
        },
        fonts.LineHeight(pixelSize));
}

TextExtent ExtentOf(const std::vector<LaidOutLine>& lines, float lineHeight) {
    TextExtent e;
    for (const LaidOutLine& line : lines) e.width = std::max(e.width, line.width);
    e.height = float(lines.size()) * lineHeight;
    return e;
}

FittedText LayOutText(FontMetrics& fonts, std::u32string_view text, int pixelSize, int minPixelSize, float width, float height,
                      TextAlign align, bool wrap) {
    FittedText out;
    out.pixelSize = pixelSize;
    if (minPixelSize > 0) {
        out.pixelSize = FitFontSize(pixelSize, minPixelSize, width, height, [&](int size) {
            const TextLayout layout = FontLayout(fonts, size);
            return ExtentOf(layout.Lay(text, width, height, align, wrap), layout.LineHeight());
        });
    }
    // Trial layouts are thrown away, so the chosen size is laid out once more.
    const TextLayout layout = FontLayout(fonts, out.pixelSize);
    out.lineHeight = layout.LineHeight();
    out.lines = layout.Lay(text, width, height, align, wrap);
    return out;
}

}  // namespace platform

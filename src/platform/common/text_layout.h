#pragma once
// Lays a text out in a rectangle: explicit '\n' breaks, wrapping to the width at the breaks that
// line_breaks.h allows, and the nine alignments. Pure arithmetic on glyph advances, so it works
// (and is tested) without fonts or a window. Units are whatever the advances are in (pixels).
#include <functional>
#include <string_view>
#include <vector>

#include "platform/renderer.h"

namespace platform {

struct LaidOutGlyph {
    char32_t codePoint = 0;
    float x = 0;  // pen position, from the rectangle's left edge
};

struct LaidOutLine {
    float x = 0, top = 0;  // the line's left end and top, from the rectangle's top-left (y down)
    float width = 0;       // up to the end of its last visible character
    std::vector<LaidOutGlyph> glyphs;  // without the spaces a wrap dropped at its end
};

class TextLayout {
public:
    using Advance = std::function<float(char32_t)>;

    TextLayout(Advance advance, float lineHeight);

    // A word too long for the width (or words joined by no-break spaces) stays whole and overflows;
    // with `wrap` false only '\n' breaks lines.
    std::vector<LaidOutLine> Lay(std::u32string_view text, float width, float height, TextAlign align, bool wrap) const;

    float LineHeight() const { return lineHeight_; }

private:
    void LayParagraph(std::u32string_view paragraph, float width, bool wrap, std::vector<LaidOutLine>& lines) const;

    Advance advance_;
    float lineHeight_;
};

}  // namespace platform

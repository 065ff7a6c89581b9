#pragma once
// Draws a laid-out text into a picture: white glyphs whose alpha is their coverage, so the
// text's colour comes from tinting the picture when it is drawn.
#include <optional>
#include <string>

#include "platform/image_codec.h"
#include "platform/renderer.h"
#include "platform/sdl/font_set.h"

namespace platform {

struct TextImage {
    Pixels pixels;
    // The picture's top-left corner relative to the text rectangle's top-left, pixels (y down).
    // Text overflowing the rectangle makes it reach outside.
    float left = 0, top = 0;
};

class TextRasterizer {
public:
    explicit TextRasterizer(FontSet& fonts) : fonts_(fonts) {}

    // `width` x `height` is the rectangle in pixels, `pixelSize` the font size. Nothing when no
    // pixel would be covered (empty text, only spaces, no fonts). With `minPixelSize` above 0 the
    // text shrinks to fit the rectangle, down to that size (fitted_text.h).
    std::optional<TextImage> Rasterize(const std::string& utf8, int pixelSize, float width, float height, TextAlign align, bool wrap,
                                       int minPixelSize = 0);

private:
    FontSet& fonts_;
};

}  // namespace platform

#pragma once
// A text laid out with the game's fonts, at its own size or shrunk to fit its rectangle: what the
// renderer draws and what the layout checks measure.
#include <string_view>
#include <vector>

#include "platform/common/font_metrics.h"
#include "platform/common/text_layout.h"
#include "platform/text_fit.h"

namespace platform {

struct FittedText {
    int pixelSize = 0;  // the size it is laid out at
    float lineHeight = 0;
    std::vector<LaidOutLine> lines;
};

// The layout of texts with `fonts` at `pixelSize`.
TextLayout FontLayout(FontMetrics& fonts, int pixelSize);

// The block a layout takes: its widest line and its lines' height.
TextExtent ExtentOf(const std::vector<LaidOutLine>& lines, float lineHeight);

// Lays `text` out in a `width` x `height` rectangle at `pixelSize`; with `minPixelSize` above 0 the
// text shrinks to the largest size, down to that one, at which it fits (text_fit.h).
FittedText LayOutText(FontMetrics& fonts, std::u32string_view text, int pixelSize, int minPixelSize, float width, float height,
                      TextAlign align, bool wrap);

}  // namespace platform

#pragma once
// The size at which a text marked to shrink to its rectangle ("best fit") is drawn. Every
// renderer lays texts out with fonts of its own (SDL_ttf, a browser's canvas), so each measures
// with its own layout and asks this rule which size to draw at: the window, the screenshots and
// the web page choose alike.
#include <functional>

namespace platform {

struct TextExtent {
    float width = 0, height = 0;  // of the laid-out block: its widest line, its lines' height
};

// Lays the text out at a whole pixel size and measures it.
using MeasureText = std::function<TextExtent(int pixelSize)>;

// The pixel sizes of a text whose size in layout units is `size`, drawn `scale` pixels a unit;
// 0 stays 0 (a text that does not shrink has no smallest size).
int PixelSize(float size, float scale);

// The largest whole size from `maxSize` down to `minSize` whose block is no wider than `width`
// and no taller than `height`; `minSize` when even that does not fit (the text then overflows
// as an unmarked one would). A minimum above the maximum leaves the maximum.
int FitFontSize(int maxSize, int minSize, float width, float height, const MeasureText& measure);

}  // namespace platform

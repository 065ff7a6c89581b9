#include "platform/text_fit.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Sums of glyph advances are not exact: a block this much too large still fits.
static constexpr float kSlack = 0.01f;

int PixelSize(float size, float scale) { return size > 0 ? std::max(1, int(std::lround(size * scale))) : 0; }

int FitFontSize(int maxSize, int minSize, float width, float height, const MeasureText& measure) {
    minSize = std::max(1, minSize);
    if (maxSize <= minSize) return std::max(1, maxSize);
    auto fits = [&](int size) {
        const TextExtent e = measure(size);
        return e.width <= width + kSlack && e.height <= height + kSlack;
    };
    if (fits(maxSize)) return maxSize;  // the common case: one layout
    // Smaller sizes fit where larger ones do not (a wrap may break otherwise at one size, so a
    // size found is always one that was measured to fit).
    int lo = minSize, hi = maxSize - 1, best = minSize;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

}  // namespace platform

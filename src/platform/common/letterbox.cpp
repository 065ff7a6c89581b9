/*
 * Computes the uniform scale and the centring bars for a screen inside a larger area.
 */
#include "platform/common/letterbox.h"

#include <algorithm>

namespace platform {

Letterbox Letterbox::Fit(int outerWidth, int outerHeight, int screenWidth, int screenHeight) {
    Letterbox box;
    if (outerWidth <= 0 || outerHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return box;
    // The smaller ratio keeps both sides inside: 1000x500 around 500x500 gives scale 1, offsetX
    // 250, offsetY 0.
    box.scale = std::min(float(outerWidth) / float(screenWidth), float(outerHeight) / float(screenHeight));
    box.offsetX = (float(outerWidth) - float(screenWidth) * box.scale) * 0.5f;
    box.offsetY = (float(outerHeight) - float(screenHeight) * box.scale) * 0.5f;
    return box;
}

}  // namespace platform

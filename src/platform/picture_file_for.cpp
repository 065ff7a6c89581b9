#include <cmath>

#include "platform/renderer.h"

namespace platform {

// Less than this short of the drawn size still counts as enough: corners come from float layout.
static constexpr float kSlack = 0.5f;

const std::string& PictureFileFor(const DrawItem& item, float scale) {
    if (!item.renditions) return item.imageFile;
    const auto& c = item.corners;
    const float width = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y) * scale;
    const float height = std::hypot(c[2].x - c[1].x, c[2].y - c[1].y) * scale;
    for (const PictureRendition& r : *item.renditions)
        if (float(r.width) + kSlack >= width && float(r.height) + kSlack >= height) return r.file;
    return item.imageFile;
}

}  // namespace platform

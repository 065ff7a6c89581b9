#pragma once
// What the engine hands a renderer each frame: a flat list of quads and texts in drawing order.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/picture_rendition.h"

namespace platform {

struct Point {
    float x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Rgba&) const = default;
};

// Axis-aligned clip rectangle in screen pixels (origin bottom-left, y up).
struct Clip {
    bool enabled = false;
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const Clip&) const = default;
};

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct DrawItem {
    enum class Kind { Quad, Text } kind = Kind::Quad;
    // Corners of the widget's rectangle in screen pixels (origin bottom-left, y up), in the order
    // of the rectangle's own bottom-left, bottom-right, top-right, top-left: a mirrored or turned
    // widget simply has its corners elsewhere.
    std::array<Point, 4> corners{};
    Rgba color;
    Clip clip;
    // Quad: the picture file, or empty for a plain colour; and its smaller copies, narrowest
    // first (null when it has none), one of which a renderer may draw where the quad is smaller.
    std::string imageFile;
    std::shared_ptr<const PictureRenditions> renditions;
    // Text: UTF-8 text laid out inside the rectangle, whose size in layout units is `width` x
    // `height`; `fontSize` is in the same units.
    std::string text;
    float width = 0, height = 0;
    float fontSize = 24;
    TextAlign align = TextAlign::UpperLeft;
    bool wrap = true;
    // Text: shrinks to fit the rectangle down to `minFontSize` (layout units), by FitFontSize
    // (text_fit.h); 0: drawn at `fontSize` whatever its size.
    float minFontSize = 0;
    bool operator==(const DrawItem&) const = default;
};

// The file to draw for a quad shown `scale` output pixels per screen pixel: the narrowest copy
// that has a texel for every pixel it covers, else the picture itself.
const std::string& PictureFileFor(const DrawItem& item, float scale);

struct DrawList {
    int screenWidth = 0, screenHeight = 0;
    Rgba clearColor{0, 0, 0, 1};
    std::vector<DrawItem> items;
    // Exact: any change at all is a picture to draw again.
    bool operator==(const DrawList&) const = default;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(const DrawList& list) = 0;
    // The drawing device was lost and made anew (a GPU reset, a lost GL context): textures made
    // before are gone, so whatever is kept of them must be made again.
    virtual void DeviceLost() {}
};

}  // namespace platform

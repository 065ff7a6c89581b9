#pragma once
// How far the zoomed picture may move inside its window: the picture is 600 x 800 units with
// its pivot at the centre and fills a window of the same size, so at zoom z an edge may travel
// 300·(z − 1) sideways and 400·(z − 1) up or down before the window shows past it.
namespace Varo::pan {

inline constexpr float kHalfWidth = 300;
inline constexpr float kHalfHeight = 400;
inline constexpr float kMinZoom = 1.0f;
inline constexpr float kMaxZoom = 2.5f;

inline float Limit(float halfSize, float zoom) { return halfSize * (zoom - 1); }

// A drag keeps the offset inside the limits.
inline float Clamp(float offset, float halfSize, float zoom) {
    float limit = Limit(halfSize, zoom);
    if (offset < -limit) return -limit;
    if (offset > limit) return limit;
    return offset;
}

}  // namespace Varo::pan

#include "platform/sdl/axis_aligned_quad.h"

#include <cmath>

namespace platform {

// Corners this close (output pixels) count as lined up.
static constexpr float kSlack = 1e-3f;

static bool Zero(float v) { return std::fabs(v) < kSlack; }

std::optional<AxisAlignedCopy> PlaceAxisAligned(const SDL_FPoint (&c)[4]) {
    // Along the picture's width (left to right) and down its height (top to bottom).
    const SDL_FPoint across{c[1].x - c[0].x, c[1].y - c[0].y};
    const SDL_FPoint down{c[0].x - c[3].x, c[0].y - c[3].y};
    const bool straight = (Zero(across.y) && Zero(down.x)) || (Zero(across.x) && Zero(down.y));
    const bool closed = Zero(c[2].x - (c[3].x + across.x)) && Zero(c[2].y - (c[3].y + across.y));
    if (!straight || !closed) return std::nullopt;
    const float w = std::hypot(across.x, across.y), h = std::hypot(down.x, down.y);
    if (w < kSlack || h < kSlack) return std::nullopt;

    // Turning clockwise by a maps the texture's x axis to (cos a, sin a) and its y axis to
    // (-sin a, cos a); flipping first negates the x axis. The sign of the cross product of the
    // two directions tells which.
    AxisAlignedCopy copy;
    const float cross = across.x * down.y - across.y * down.x;
    copy.flip = cross < 0;
    const float sign = copy.flip ? -1.0f : 1.0f;
    copy.angle = std::lround(std::atan2(sign * across.y, sign * across.x) * 180.0 / M_PI / 90.0) * 90.0;
    if (copy.angle < 0) copy.angle += 360;
    const float cx = (c[0].x + c[2].x) * 0.5f, cy = (c[0].y + c[2].y) * 0.5f;
    copy.dst = {cx - w * 0.5f, cy - h * 0.5f, w, h};
    return copy;
}

}  // namespace platform

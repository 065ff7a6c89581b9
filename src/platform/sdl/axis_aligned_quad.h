#pragma once
// A quad whose sides run along the output's axes, as a plain (rotated, flipped) copy: SDL draws
// those exactly on every backend, where its software renderer's textured triangles shear and
// misplace texels. Most widgets are such quads; only freely turned ones need triangles.
#include <optional>

#include "platform/sdl/sdl_includes.h"

namespace platform {

// For SDL_RenderCopyExF: the destination before turning, the clockwise turn (a multiple of 90
// degrees) about its centre, and whether the picture is flipped left to right first.
struct AxisAlignedCopy {
    SDL_FRect dst{};
    double angle = 0;
    bool flip = false;
};

// `corners` are the picture's bottom-left, bottom-right, top-right, top-left on the output
// (y down). Nothing when the quad is turned by another angle, skewed or empty.
std::optional<AxisAlignedCopy> PlaceAxisAligned(const SDL_FPoint (&corners)[4]);

}  // namespace platform

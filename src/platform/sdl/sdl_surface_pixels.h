#pragma once
// Copying between SDL surfaces and our RGBA pixel rows, whatever the surface's own format.
#include "platform/image_codec.h"
#include "platform/sdl/sdl_includes.h"

namespace platform {

// The surface's pixels as RGBA 8888, rows top to bottom; nothing when it cannot be converted.
std::optional<Pixels> SurfacePixels(SDL_Surface* surface);

// A new RGBA surface holding a copy of `pixels` (free it with SDL_FreeSurface), or null.
SDL_Surface* PixelsSurface(const Pixels& pixels);

}  // namespace platform

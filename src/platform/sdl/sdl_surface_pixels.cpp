/*
 * Copies row by row in both directions, since a surface's rows may be padded out to its pitch
 * while Pixels packs them at width * 4 bytes.
 */
#include "platform/sdl/sdl_surface_pixels.h"

#include <cstring>

namespace platform {

std::optional<Pixels> SurfacePixels(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    // This makes a new surface even when the format already matches, so only the copy is freed
    // below, not the caller's.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return std::nullopt;
    Pixels out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(std::size_t(rgba->w) * std::size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    const std::size_t row = std::size_t(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.rgba.data() + row * std::size_t(y), static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(rgba->pitch) * std::size_t(y), row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

SDL_Surface* PixelsSurface(const Pixels& pixels) {
    // Signs are checked before the casts, which would make a negative size huge; 2 x 3 pixels need
    // 24 bytes, and surplus bytes are ignored.
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() < std::size_t(pixels.width) * std::size_t(pixels.height) * 4) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    const std::size_t row = std::size_t(pixels.width) * 4;
    // A new surface is not RLE-encoded, so its pixels can be written without locking.
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + std::size_t(surface->pitch) * std::size_t(y), pixels.rgba.data() + row * std::size_t(y), row);
    return surface;
}

}  // namespace platform

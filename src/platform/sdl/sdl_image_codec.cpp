#include "platform/sdl/sdl_image_codec.h"

#include <cstdio>
#include <cstring>

#include "platform/png_header.h"
#include "platform/sdl/late_libraries.h"
#include "platform/sdl/png_rows.h"
#include "platform/sdl/sdl_surface_pixels.h"

namespace platform {

std::optional<std::pair<int, int>> SdlImageCodec::ReadSize(const std::string& file) {
    bool isPng = false;
    if (auto size = ReadPngHeaderSize(file, &isPng)) return size;
    if (isPng) return std::nullopt;  // a damaged PNG header: decoding would fail too
    SDL_Surface* surface = LoadPictureFile(file);
    if (!surface) return std::nullopt;
    std::pair<int, int> size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    return size;
}

std::optional<Pixels> SdlImageCodec::Decode(const std::string& file) {
    if (auto png = PngRows::Open(file, PngRows::Order::Rgba)) {
        Pixels p{png->width(), png->height(), std::vector<std::uint8_t>(std::size_t(png->width()) * std::size_t(png->height()) * 4)};
        if (png->Read(p.rgba.data(), p.width * 4, p.height)) return p;
        return std::nullopt;
    }
    SDL_Surface* surface = LoadPictureFile(file);
    if (!surface) return std::nullopt;
    auto pixels = SurfacePixels(surface);
    SDL_FreeSurface(surface);
    return pixels;
}

}  // namespace platform

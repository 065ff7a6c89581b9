#include "platform/sdl/sdl_image_codec.h"

#include <cstdio>
#include <cstring>

#include "platform/sdl/late_libraries.h"
#include "platform/sdl/png_rows.h"
#include "platform/sdl/sdl_surface_pixels.h"

namespace platform {

// A PNG starts with its signature and then the IHDR chunk: length, "IHDR", width, height (big endian).
static std::optional<std::pair<int, int>> ReadPngHeaderSize(const std::string& file, bool* isPng) {
    *isPng = false;
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return std::nullopt;
    unsigned char head[24];
    const std::size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (got < 8 || std::memcmp(head, kSignature, 8) != 0) return std::nullopt;
    *isPng = true;
    if (got < sizeof head || std::memcmp(head + 12, "IHDR", 4) != 0) return std::nullopt;
    auto be32 = [](const unsigned char* p) { return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]); };
    const std::uint32_t w = be32(head + 16), h = be32(head + 20);
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return std::pair<int, int>{int(w), int(h)};
}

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

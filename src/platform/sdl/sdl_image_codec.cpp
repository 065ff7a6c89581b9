/*
 * Reads a picture's size from its header and decodes whole files to RGBA pixels. Decode tries the
 * PNG row reader first and turns to the general loader when that cannot open the file.
 */
#include "platform/sdl/sdl_image_codec.h"

#include "platform/picture_file_check.h"
#include "platform/sdl/late_libraries.h"
#include "platform/sdl/png_rows.h"
#include "platform/sdl/sdl_surface_pixels.h"

namespace platform {

// The size from the header: every picture the game takes has one (see picture_file_check.h).
std::optional<std::pair<int, int>> SdlImageCodec::ReadSize(const std::string& file) {
    const PictureCheck check = ReadPictureHeader(file);
    if (!check.header) return std::nullopt;
    return std::pair<int, int>{check.header->width, check.header->height};
}

std::optional<Pixels> SdlImageCodec::Decode(const std::string& file) {
    if (auto png = PngRows::Open(file, PngRows::Order::Rgba)) {
        Pixels p{png->width(), png->height(), std::vector<std::uint8_t>(std::size_t(png->width()) * std::size_t(png->height()) * 4)};
        // Rows are packed without padding: 10 pixels make a pitch of 40 bytes. A PNG that opens
        // but fails in its rows gives nothing; the loader below is not tried.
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

#include "platform/sdl/picture_upload.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/sdl/late_libraries.h"
#include "platform/sdl/png_rows.h"

namespace platform {

static constexpr int kBandRows = 64;

// The renderer's first format with alpha: its own (ARGB8888 for the software and GL renderers),
// so drawing copies pixels instead of converting each one.
static Uint32 TextureFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return SDL_PIXELFORMAT_RGBA32;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (!SDL_ISPIXELFORMAT_FOURCC(info.texture_formats[i]) && SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i]))
            return info.texture_formats[i];
    return SDL_PIXELFORMAT_RGBA32;
}

// Rows [y, y + rows) of `s` as a surface of their own, sharing its pixels, palette and colour key.
static SDL_Surface* Band(SDL_Surface* s, int y, int rows) {
    SDL_Surface* band = SDL_CreateRGBSurfaceWithFormatFrom(static_cast<Uint8*>(s->pixels) + std::size_t(y) * std::size_t(s->pitch), s->w, rows,
                                                           s->format->BitsPerPixel, s->pitch, s->format->format);
    if (!band) return nullptr;
    if (s->format->palette) SDL_SetSurfacePalette(band, s->format->palette);
    Uint32 key = 0;
    if (SDL_GetColorKey(s, &key) == 0) SDL_SetColorKey(band, SDL_TRUE, key);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(s, &mode);
    SDL_SetSurfaceBlendMode(band, mode);
    return band;
}

// The loaded picture's rows in the texture's format, band by band, into the texture.
static bool Fill(SDL_Texture* texture, SDL_Surface* loaded) {
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    if (loaded->format->format == format && !SDL_HasColorKey(loaded))
        return SDL_UpdateTexture(texture, nullptr, loaded->pixels, loaded->pitch) == 0;
    if (SDL_MUSTLOCK(loaded)) SDL_LockSurface(loaded);
    bool ok = true;
    for (int y = 0; ok && y < loaded->h; y += kBandRows) {
        const int rows = std::min(kBandRows, loaded->h - y);
        SDL_Surface* band = Band(loaded, y, rows);
        SDL_Surface* rgba = band ? SDL_ConvertSurfaceFormat(band, format, 0) : nullptr;
        const SDL_Rect rect{0, y, loaded->w, rows};
        ok = rgba && SDL_UpdateTexture(texture, &rect, rgba->pixels, rgba->pitch) == 0;
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(band);
    }
    if (SDL_MUSTLOCK(loaded)) SDL_UnlockSurface(loaded);
    return ok;
}

static bool Opaque(SDL_Surface* s) {
    if (SDL_HasColorKey(s)) return false;
    const SDL_PixelFormat* f = s->format;
    if (f->palette) {
        for (int i = 0; i < f->palette->ncolors; ++i)
            if (f->palette->colors[i].a != SDL_ALPHA_OPAQUE) return false;
        return true;
    }
    if (!f->Amask) return true;
    if (f->BytesPerPixel != 4) return false;  // not worth reading
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    bool opaque = true;
    for (int y = 0; opaque && y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + std::size_t(y) * std::size_t(s->pitch));
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & f->Amask) != f->Amask) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

// A PNG read row by row into the texture: straight into its pixels where the renderer draws in
// software (a streaming texture is then the surface it draws from), else a band at a time.
static SDL_Texture* PngTexture(SDL_Renderer* renderer, PngRows& png, Uint32 format) {
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    const int w = png.width(), h = png.height();
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) return nullptr;
    bool ok = true;
    if (software) {
        void* pixels = nullptr;
        int pitch = 0;
        ok = SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0 && png.Read(static_cast<std::uint8_t*>(pixels), pitch, h);
        SDL_UnlockTexture(texture);
    } else {
        std::vector<std::uint8_t> band(std::size_t(w) * 4 * std::size_t(std::min(kBandRows, h)));
        for (int y = 0; ok && y < h; y += kBandRows) {
            const int rows = std::min(kBandRows, h - y);
            const SDL_Rect rect{0, y, w, rows};
            ok = png.Read(band.data(), w * 4, rows) && SDL_UpdateTexture(texture, &rect, band.data(), w * 4) == 0;
        }
    }
    if (!ok) {
        SDL_SetError("damaged picture");
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

// The PNG reader's byte order for a texture format, if it has one.
static std::optional<PngRows::Order> OrderOf(Uint32 format) {
    if (format == SDL_PIXELFORMAT_BGRA32) return PngRows::Order::Bgra;
    if (format == SDL_PIXELFORMAT_RGBA32) return PngRows::Order::Rgba;
    return std::nullopt;
}

UploadedPicture UploadPicture(SDL_Renderer* renderer, const std::string& file) {
    UploadedPicture out;
    const Uint32 format = TextureFormat(renderer);
    if (auto order = OrderOf(format))
        if (auto png = PngRows::Open(file, *order)) {
            out.width = png->width();
            out.height = png->height();
            out.opaque = png->opaque();
            out.texture = PngTexture(renderer, *png, format);
        }
    if (!out.texture) {  // other formats, interlaced PNGs: through SDL2_image
        SDL_Surface* loaded = LoadPictureFile(file);
        if (!loaded) return out;
        out.width = loaded->w;
        out.height = loaded->h;
        out.opaque = Opaque(loaded);
        out.texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, loaded->w, loaded->h);
        if (out.texture && !Fill(out.texture, loaded)) {
            SDL_DestroyTexture(out.texture);
            out.texture = nullptr;
        }
        SDL_FreeSurface(loaded);
    }
    if (out.texture) {
        SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    }
    return out;
}

}  // namespace platform

#include "platform/sdl/text_rasterizer.h"

#include <algorithm>
#include <cmath>

#include "platform/common/fitted_text.h"
#include "platform/common/line_breaks.h"
#include "base/utf8.h"

namespace platform {

// Overflowing text is drawn up to one rectangle size beyond each side, and pictures stay
// within what every renderer takes as a texture.
static constexpr int kMaxSide = 4096;

static bool IsInvisible(char32_t c) { return c <= U' ' || c == 0x00A0 || c == 0x200B || c == 0x2060 || c == 0xFEFF || c == 0x3000; }

namespace {
struct PlacedGlyph {
    SDL_Surface* surface;
    int x, y;
};
}  // namespace

std::optional<TextImage> TextRasterizer::Rasterize(const std::string& utf8, int pixelSize, float width, float height, TextAlign align, bool wrap,
                                                    int minPixelSize) {
    if (!fonts_.HasFonts()) return std::nullopt;
    const std::u32string text = utf8::Decode(utf8);
    const FittedText fitted = LayOutText(fonts_, text, pixelSize, minPixelSize, width, height, align, wrap);
    const std::vector<LaidOutLine>& lines = fitted.lines;
    pixelSize = fitted.pixelSize;
    const int ascent = fonts_.Ascent(pixelSize);

    // Render every visible glyph and find the box they cover together.
    std::vector<PlacedGlyph> placed;
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    const SDL_Color white{255, 255, 255, 255};
    // Only glyphs in the area kept below (a rectangle around the text's own) are rendered: a text
    // far larger than its rectangle costs no more than what shows of it.
    const float keepLeft = -width - pixelSize, keepRight = 2 * width + pixelSize;
    const float keepTop = -height - 2.0f * pixelSize, keepBottom = 2 * height + pixelSize;
    for (const LaidOutLine& line : lines) {
        if (line.top > keepBottom || line.top < keepTop) continue;
        for (const LaidOutGlyph& glyph : line.glyphs) {
            if (IsInvisible(glyph.codePoint) || glyph.x < keepLeft || glyph.x > keepRight) continue;
            TTF_Font* font = fonts_.FontFor(glyph.codePoint, pixelSize);
            if (!font) continue;
            SDL_Surface* surface = fonts_.ttf().RenderGlyph32_Blended(font, glyph.codePoint, white);
            if (surface && surface->format->BytesPerPixel != 4) {
                SDL_Surface* wide = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(surface);
                surface = wide;
            }
            if (!surface) continue;
            // The surface starts at the pen unless the glyph reaches left of it; its top is the
            // font's ascent above the baseline, which all fonts of a line share.
            int minx = 0;
            fonts_.ttf().GlyphMetrics32(font, glyph.codePoint, &minx, nullptr, nullptr, nullptr, nullptr);
            const int x = int(std::lround(glyph.x)) + std::min(0, minx);
            const int y = int(std::lround(line.top)) + ascent - fonts_.ttf().FontAscent(font);
            placed.push_back({surface, x, y});
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x + surface->w);
            y1 = std::max(y1, y + surface->h);
        }
    }
    if (placed.empty()) return std::nullopt;
    auto freeAll = [&] {
        for (PlacedGlyph& g : placed) SDL_FreeSurface(g.surface);
    };
    const int w = int(std::ceil(width)), h = int(std::ceil(height));
    x0 = std::max(x0, -w);
    y0 = std::max(y0, -h);
    x1 = std::min({x1, 2 * w, x0 + kMaxSide});
    y1 = std::min({y1, 2 * h, y0 + kMaxSide});
    if (x1 <= x0 || y1 <= y0) {
        freeAll();
        return std::nullopt;
    }

    TextImage image;
    image.left = float(x0);
    image.top = float(y0);
    Pixels& px = image.pixels;
    px.width = x1 - x0;
    px.height = y1 - y0;
    px.rgba.assign(std::size_t(px.width) * std::size_t(px.height) * 4, 255);
    for (std::size_t i = 3; i < px.rgba.size(); i += 4) px.rgba[i] = 0;

    // Glyphs may overlap a little (italics, tight pairs): their coverages combine.
    for (PlacedGlyph& g : placed) {
        SDL_Surface* s = g.surface;
        SDL_LockSurface(s);
        for (int sy = 0; sy < s->h; ++sy) {
            const int dy = g.y + sy - y0;
            if (dy < 0 || dy >= px.height) continue;
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + std::size_t(s->pitch) * std::size_t(sy));
            for (int sx = 0; sx < s->w; ++sx) {
                const int dx = g.x + sx - x0;
                if (dx < 0 || dx >= px.width) continue;
                Uint8 r, gg, b, a;
                SDL_GetRGBA(row[sx], s->format, &r, &gg, &b, &a);
                if (a == 0) continue;
                std::uint8_t& dst = px.rgba[(std::size_t(dy) * std::size_t(px.width) + std::size_t(dx)) * 4 + 3];
                dst = std::uint8_t(a + dst * (255 - a) / 255);
            }
        }
        SDL_UnlockSurface(s);
    }
    freeAll();
    return image;
}

}  // namespace platform

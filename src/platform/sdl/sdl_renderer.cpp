#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "base/log.h"
#include "platform/sdl/axis_aligned_quad.h"
#include "platform/common/fitted_text.h"
#include "platform/sdl/picture_upload.h"
#include "platform/sdl/png_rows.h"
#include "platform/sdl/sdl_surface_pixels.h"

namespace platform {

static Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f) * 255.0f)); }
static SDL_Color ToColor(const Rgba& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
static float Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::function<bool()> textsReady) : renderer_(renderer), textsReady_(std::move(textsReady)) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::Render(const DrawList& list) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    box_ = Letterbox::Fit(outW, outH, list.screenWidth, list.screenHeight);

    // Bars black, the game's screen in its clear colour.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    viewport_ = {int(std::lround(box_.offsetX)), int(std::lround(box_.offsetY)),
                 int(std::lround(float(list.screenWidth) * box_.scale)), int(std::lround(float(list.screenHeight) * box_.scale))};
    SDL_RenderSetViewport(renderer_, &viewport_);
    const SDL_Color clear = ToColor(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    // The pictures of this frame are marked first, so a large one it no longer shows goes before
    // anything new is decoded: a change of screen swaps its pictures instead of holding both.
    const std::size_t first = FirstVisible(list);
    drawnPictures_.clear();
    for (std::size_t i = first; i < list.items.size(); ++i)
        if (list.items[i].kind == DrawItem::Kind::Quad && !list.items[i].imageFile.empty()) {
            drawnPictures_.push_back(PictureFileFor(list.items[i], box_.scale));
            images_.Find(drawnPictures_.back());
        }
    images_.ReleaseUnusedLarge();

    for (std::size_t i = first; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        if (item.color.a <= 0) continue;
        if (!ApplyClip(item.clip, list.screenHeight)) continue;
        if (item.kind == DrawItem::Kind::Quad) DrawQuad(item, list.screenHeight);
        else DrawText(item, list.screenHeight);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderPresent(renderer_);
    images_.EndFrame();
    texts_.EndFrame();
}

void SdlRenderer::DeviceLost() {
    images_.Clear();
    texts_.Clear();
}

// Corners this close (screen pixels) to the screen's edges or to each other count as on them.
static constexpr float kEdgeSlack = 1e-3f;

// An axis-aligned rectangle reaching every edge of the screen.
static bool CoversScreen(const std::array<Point, 4>& c, int screenWidth, int screenHeight) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Point& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    for (const Point& p : c) {
        const bool onX = std::fabs(p.x - x0) < kEdgeSlack || std::fabs(p.x - x1) < kEdgeSlack;
        const bool onY = std::fabs(p.y - y0) < kEdgeSlack || std::fabs(p.y - y1) < kEdgeSlack;
        if (!onX || !onY) return false;
    }
    return x0 <= kEdgeSlack && y0 <= kEdgeSlack && x1 >= float(screenWidth) - kEdgeSlack && y1 >= float(screenHeight) - kEdgeSlack;
}

std::size_t SdlRenderer::FirstVisible(const DrawList& list) const {
    for (std::size_t i = list.items.size(); i-- > 0;) {
        const DrawItem& item = list.items[i];
        if (item.kind != DrawItem::Kind::Quad || item.clip.enabled || Channel(item.color.a) != SDL_ALPHA_OPAQUE) continue;
        if (!item.imageFile.empty() && !OpaquePicture(PictureFileFor(item, box_.scale))) continue;
        if (CoversScreen(item.corners, list.screenWidth, list.screenHeight)) return i;
    }
    return 0;
}

// Whether a picture's every pixel is opaque: known from its texture once decoded, and from a PNG's
// header before (so the first frame of a full-screen picture draws nothing under it either).
bool SdlRenderer::OpaquePicture(const std::string& file) const {
    if (const CachedTexture* picture = images_.Peek(file)) return picture->texture && picture->opaque;
    auto [it, added] = opaqueFiles_.try_emplace(file, false);
    if (added) {
        auto png = PngRows::Open(file, PngRows::Order::Rgba);
        it->second = png && png->opaque();
    }
    return it->second;
}

// A zoomed picture is far larger than what shows of it, and SDL's software renderer scales the
// whole of a copy that reaches past its output before clipping it: only the texels that show are
// copied, a texel more on each side so that filtering at the edge of the view reads the same
// neighbours.
SdlRenderer::Crop SdlRenderer::CropToView(SDL_Texture* texture, const SDL_FRect& whole, SDL_Rect& src, SDL_FRect& dst) const {
    const float vx0 = std::max(whole.x, float(view_.x)), vx1 = std::min(whole.x + whole.w, float(view_.x + view_.w));
    const float vy0 = std::max(whole.y, float(view_.y)), vy1 = std::min(whole.y + whole.h, float(view_.y + view_.h));
    if (vx1 <= vx0 || vy1 <= vy0) return Crop::Hidden;
    if (vx0 <= whole.x && vy0 <= whole.y && vx1 >= whole.x + whole.w && vy1 >= whole.y + whole.h) return Crop::Whole;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return Crop::Whole;
    const float sx = float(tw) / whole.w, sy = float(th) / whole.h;  // texels per output pixel
    const int x0 = std::max(0, int(std::floor((vx0 - whole.x) * sx)) - 1), x1 = std::min(tw, int(std::ceil((vx1 - whole.x) * sx)) + 1);
    const int y0 = std::max(0, int(std::floor((vy0 - whole.y) * sy)) - 1), y1 = std::min(th, int(std::ceil((vy1 - whole.y) * sy)) + 1);
    if (x0 == 0 && y0 == 0 && x1 == tw && y1 == th) return Crop::Whole;
    src = {x0, y0, x1 - x0, y1 - y0};
    dst = {whole.x + float(x0) / sx, whole.y + float(y0) / sy, float(x1 - x0) / sx, float(y1 - y0) / sy};
    // Texels magnified past the screen (a rectangle of a billion units): SDL's software renderer
    // scales a copy into a buffer of the copy's own size, so the copy is cut to the view and a
    // pixel around it. What shows is then a texel or two stretched over the screen, as before.
    const float far = 4.0f * float(std::max(view_.w, view_.h)) + 64;
    if (dst.w > far || dst.h > far) dst = {vx0 - 1, vy0 - 1, vx1 - vx0 + 2, vy1 - vy0 + 2};
    return Crop::Part;
}

bool SdlRenderer::ApplyClip(const Clip& clip, int screenHeight) {
    view_ = {0, 0, viewport_.w, viewport_.h};
    if (!clip.enabled) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return true;
    }
    // Screen pixels (y up) to the viewport's pixels (y down), edges rounded to whole pixels.
    const float s = box_.scale;
    const int x0 = int(std::lround(clip.left * s)), x1 = int(std::lround(clip.right * s));
    const int y0 = int(std::lround((float(screenHeight) - clip.top) * s)), y1 = int(std::lround((float(screenHeight) - clip.bottom) * s));
    // An empty clip shows nothing (SDL would take an empty rectangle as no clip at all).
    if (x1 <= x0 || y1 <= y0) return false;
    const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &rect);
    SDL_IntersectRect(&rect, &view_, &view_);
    return true;
}

// Texture corners in the order of the item's corners: the picture's bottom-left goes to corner 0,
// bottom-right to 1, top-right to 2, top-left to 3.
static constexpr SDL_FPoint kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
static constexpr int kTriangles[6] = {0, 1, 2, 0, 2, 3};

// A copy within a pixel of its texels' own size is drawn at exactly that size, on whole pixels:
// the same picture a fraction of a pixel off, sharp, and without scaling (a picture made for the
// screen it is on is often drawn from float layout a little over or under its size).
static SDL_FRect* SnapToTexels(const SDL_Rect& src, SDL_FRect& dst) {
    if (std::fabs(dst.w - float(src.w)) < 1 && std::fabs(dst.h - float(src.h)) < 1)
        dst = {std::round(dst.x + (dst.w - float(src.w)) / 2), std::round(dst.y + (dst.h - float(src.h)) / 2), float(src.w), float(src.h)};
    return &dst;
}

// Turned or mirrored copies are not cut to the view: one whose corners lie a million pixels out
// (a rectangle no screen shows a sensible part of) is left out rather than scaled whole.
static bool FarOutside(const SDL_FPoint (&corners)[4]) {
    constexpr float kFar = 1e6f;
    for (const SDL_FPoint& p : corners)
        if (!(std::fabs(p.x) < kFar && std::fabs(p.y) < kFar)) return true;
    return false;
}

void SdlRenderer::DrawTextured(SDL_Texture* texture, bool opaque, const Point (&corners)[4], const Rgba& color, int screenHeight) {
    const SDL_Color c = ToColor(color);
    SDL_FPoint out[4];
    for (int i = 0; i < 4; ++i) out[i] = {corners[i].x * box_.scale, (float(screenHeight) - corners[i].y) * box_.scale};

    if (auto copy = PlaceAxisAligned(out)) {
        if (!texture) {
            // A plain colour fills what the corners cover; copy->dst is the rectangle before
            // its quarter turns, which only a texture copy applies.
            float x0 = out[0].x, x1 = out[0].x, y0 = out[0].y, y1 = out[0].y;
            for (const SDL_FPoint& p : out) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            // Cut to the view: a rectangle of a billion units fills what shows of it.
            x0 = std::max(x0, float(view_.x) - 1), y0 = std::max(y0, float(view_.y) - 1);
            x1 = std::min(x1, float(view_.x + view_.w) + 1), y1 = std::min(y1, float(view_.y + view_.h) + 1);
            if (x1 <= x0 || y1 <= y0) return;
            const SDL_FRect area{x0, y0, x1 - x0, y1 - y0};
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &area);
            return;
        }
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        // An opaque picture drawn opaque is copied, not blended: the same pixels, less work.
        SDL_SetTextureBlendMode(texture, opaque && c.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (copy->angle == 0 && !copy->flip) {
            SDL_Rect src;
            SDL_FRect dst;
            switch (CropToView(texture, copy->dst, src, dst)) {
                case Crop::Hidden: return;
                case Crop::Part: SDL_RenderCopyF(renderer_, texture, &src, SnapToTexels(src, dst)); return;
                case Crop::Whole: {
                    int tw = 0, th = 0;
                    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
                    SDL_RenderCopyF(renderer_, texture, nullptr, SnapToTexels({0, 0, tw, th}, copy->dst));
                    return;
                }
            }
        }
        if (FarOutside(out)) return;
        SDL_RenderCopyExF(renderer_, texture, nullptr, &copy->dst, copy->angle, nullptr, copy->flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return;
    }
    if (FarOutside(out)) return;
    if (texture) {  // the vertex colours tint it
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {out[i], c, kUv[i]};
    SDL_RenderGeometry(renderer_, texture, v, 4, kTriangles, 6);
}

void SdlRenderer::DrawQuad(const DrawItem& item, int screenHeight) {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    if (!item.imageFile.empty()) {
        const CachedTexture* cached = ImageTexture(PictureFileFor(item, box_.scale));
        if (!cached || !cached->texture) return;
        texture = cached->texture;
        opaque = cached->opaque;
    }
    const Point corners[4] = {item.corners[0], item.corners[1], item.corners[2], item.corners[3]};
    DrawTextured(texture, opaque, corners, item.color, screenHeight);
}

static SDL_Texture* UploadRgba(SDL_Renderer* renderer, SDL_Surface* rgba) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, rgba);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

const CachedTexture* SdlRenderer::ImageTexture(const std::string& file) {
    if (const CachedTexture* cached = images_.Find(file)) return cached;
    CachedTexture entry;
    const UploadedPicture picture = UploadPicture(renderer_, file);
    entry.texture = picture.texture;
    entry.width = picture.width;
    entry.height = picture.height;
    entry.opaque = picture.opaque;
    // Said in the game's log, where the driver's errors and the content author see it.
    if (!entry.texture && reported_.insert(file).second) engine::Log::Get().Error(file + ": the picture cannot be drawn: " + SDL_GetError());
    return &images_.Put(file, entry);
}

const CachedTexture* SdlRenderer::TextTexture(const DrawItem& item, int pixelSize, float width, float height) {
    // A text that shrinks to fit is measured once, when its picture is made.
    const float scale = width / item.width;
    const int minPixelSize = PixelSize(item.minFontSize, scale);
    char shape[112];
    std::snprintf(shape, sizeof shape, "%d %d %.2f %.2f %d %d|", pixelSize, minPixelSize, width, height, int(item.align), item.wrap ? 1 : 0);
    const std::string key = shape + item.text;
    if (const CachedTexture* cached = texts_.Find(key)) return cached;
    if (!fonts_) {
        fonts_ = std::make_unique<FontSet>();
        rasterizer_ = std::make_unique<TextRasterizer>(*fonts_);
    }
    CachedTexture entry;
    if (auto image = rasterizer_->Rasterize(item.text, pixelSize, width, height, item.align, item.wrap, minPixelSize)) {
        if (SDL_Surface* surface = PixelsSurface(image->pixels)) {
            entry.texture = UploadRgba(renderer_, surface);
            SDL_FreeSurface(surface);
        }
        entry.width = image->pixels.width;
        entry.height = image->pixels.height;
        entry.left = image->left;
        entry.top = image->top;
    }
    return &texts_.Put(key, entry);
}

void SdlRenderer::DrawText(const DrawItem& item, int screenHeight) {
    if (item.text.empty() || item.width <= 0 || item.height <= 0) return;
    // Once the fonts are found the libraries are open: only the first texts ask.
    if (!fonts_ && textsReady_ && !textsReady_()) return;
    const auto& c = item.corners;
    // Layout units to screen pixels along the rectangle's own width; the font follows.
    const float scale = Distance(c[0], c[1]) / item.width;
    if (!(scale > 0)) return;
    const int pixelSize = std::max(1, PixelSize(item.fontSize, scale));
    const float width = item.width * scale, height = item.height * scale;
    const CachedTexture* cached = TextTexture(item, pixelSize, width, height);
    if (!cached || !cached->texture) return;

    // The picture's edges as fractions of the rectangle (from its top-left, down), then onto the
    // rectangle's corners, so a turned or mirrored text turns and mirrors with it.
    const float u0 = cached->left / width, u1 = (cached->left + float(cached->width)) / width;
    const float v0 = cached->top / height, v1 = (cached->top + float(cached->height)) / height;
    auto at = [&](float u, float v) {
        return Point{c[3].x + u * (c[2].x - c[3].x) + v * (c[0].x - c[3].x), c[3].y + u * (c[2].y - c[3].y) + v * (c[0].y - c[3].y)};
    };
    const Point corners[4] = {at(u0, v1), at(u1, v1), at(u1, v0), at(u0, v0)};
    DrawTextured(cached->texture, false, corners, item.color, screenHeight);
}

}  // namespace platform

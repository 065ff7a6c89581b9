/*
 * Draws lists into a 32-bit memory surface through SDL's software renderer, then gives the result
 * out as pixels or a PNG. Surface, renderer and drawer are built together by the first Render with
 * a positive size, reused while that size holds, and dropped together by Release. The readers look
 * only at what the last Render left, so they come back empty or false if it failed.
 */
#include "platform/sdl/offscreen_renderer.h"

#include <cstdio>

#include "platform/sdl/late_libraries.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_surface_pixels.h"

namespace platform {

OffscreenRenderer::OffscreenRenderer() = default;

OffscreenRenderer::~OffscreenRenderer() { Release(); }

void OffscreenRenderer::Release() {
    drawer_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    // Nulled so that Release can run again, and so that Render's test of renderer_ also catches a
    // surface that could not be made.
    renderer_ = nullptr;
    surface_ = nullptr;
}

void OffscreenRenderer::Render(const DrawList& list) {
    if (list.screenWidth <= 0 || list.screenHeight <= 0) {
        Release();  // no picture rather than a stale one
        return;
    }
    // A second 800x600 list reuses everything; a 600x800 one rebuilds it.
    if (!surface_ || surface_->w != list.screenWidth || surface_->h != list.screenHeight) {
        Release();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, list.screenWidth, list.screenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) {
            std::fprintf(stderr, "screenshot: cannot render offscreen: %s\n", SDL_GetError());
            // Frees the surface when only the renderer failed: a surface that is kept has a drawer
            // with it, which the next call relies on.
            Release();
            return;
        }
        drawer_ = std::make_unique<SdlRenderer>(renderer_);
    }
    drawer_->Render(list);
}

void OffscreenRenderer::DeviceLost() {
    if (drawer_) drawer_->DeviceLost();
}

std::optional<Pixels> OffscreenRenderer::ReadPixels() const {
    if (!surface_) return std::nullopt;
    return SurfacePixels(surface_);
}

bool OffscreenRenderer::SavePng(const std::string& file) const {
    if (!surface_) {
        std::fprintf(stderr, "screenshot: nothing rendered to write to %s\n", file.c_str());
        return false;
    }
    if (!SavePngFile(surface_, file)) {
        std::fprintf(stderr, "screenshot: cannot write %s: %s\n", file.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

std::vector<std::string> OffscreenRenderer::CachedPictures() const {
    return drawer_ ? drawer_->CachedPictures() : std::vector<std::string>{};
}

std::vector<std::string> OffscreenRenderer::DrawnPictures() const {
    return drawer_ ? drawer_->DrawnPictures() : std::vector<std::string>{};
}

bool RenderToPng(const DrawList& list, const std::string& file) {
    OffscreenRenderer renderer;
    renderer.Render(list);
    return renderer.SavePng(file);
}

std::optional<Pixels> RenderToPixels(const DrawList& list) {
    OffscreenRenderer renderer;
    renderer.Render(list);
    return renderer.ReadPixels();
}

}  // namespace platform

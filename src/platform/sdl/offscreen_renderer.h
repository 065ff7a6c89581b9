#pragma once
// Renders DrawLists in memory with SDL's software renderer: no window, no display, no video
// driver. The script driver's screenshots are made with it, by the same drawing code as the
// window's.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/image_codec.h"
#include "platform/renderer.h"
#include "platform/sdl/sdl_includes.h"

namespace platform {

class SdlRenderer;

class OffscreenRenderer : public Renderer {
public:
    OffscreenRenderer();
    ~OffscreenRenderer() override;
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Draws into a picture of the list's screen size (cached textures carry over between calls
    // of the same size).
    void Render(const DrawList& list) override;
    void DeviceLost() override;

    // The last rendered frame, RGBA rows top to bottom; nothing before the first Render.
    std::optional<Pixels> ReadPixels() const;
    // Writes the last frame as a PNG; false (and a line on standard error) when it cannot.
    bool SavePng(const std::string& file) const;
    // The picture files its renderer holds decoded now.
    std::vector<std::string> CachedPictures() const;
    // The picture files the last frame drew.
    std::vector<std::string> DrawnPictures() const;

private:
    void Release();

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
};

// One-off helpers around OffscreenRenderer.
bool RenderToPng(const DrawList& list, const std::string& file);
std::optional<Pixels> RenderToPixels(const DrawList& list);

}  // namespace platform

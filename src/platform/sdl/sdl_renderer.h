#pragma once
// Draws the engine's DrawList with an SDL_Renderer: quads as two textured (or plain) triangles
// through their four corners, texts rendered with the game's fonts into textures drawn the same
// way, clips as clip rectangles. The game's screen is letterboxed into the renderer's output.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/renderer.h"
#include "platform/sdl/font_set.h"
#include "platform/common/letterbox.h"
#include "platform/sdl/sdl_includes.h"
#include "platform/sdl/text_rasterizer.h"
#include "platform/sdl/texture_cache.h"

namespace platform {

class SdlRenderer : public Renderer {
public:
    // Textures of pictures and texts not drawn for this many frames are released; large ones
    // (a picture of 512 x 512 and up) as soon as a frame does without them.
    static constexpr int kKeepFrames = 10;
    static constexpr std::size_t kLargeBytes = 512 * 512 * 4;

    // `renderer` stays the caller's; destroy this object before it. Do not give it a logical size:
    // the letterbox is done here (see Box()).
    // `textsReady`, when given, says whether the text libraries are open: until it does, frames
    // leave their texts out rather than wait for them (the window's first frames, which the
    // player should see at once). Without it a text waits for them, so that every frame is whole
    // (the script driver's screenshots).
    explicit SdlRenderer(SDL_Renderer* renderer, std::function<bool()> textsReady = {});
    ~SdlRenderer() override;

    // Clears, draws every item in order and presents.
    void Render(const DrawList& list) override;
    // Forgets every texture it holds: they are decoded and laid out again as they are drawn.
    void DeviceLost() override;

    // Where the last frame's screen sat in the renderer's output.
    Letterbox Box() const { return box_; }
    // Textures held now (pictures and texts), to see that unused ones go.
    std::size_t CachedTextures() const { return images_.Size() + texts_.Size(); }
    // The picture files held decoded now.
    std::vector<std::string> CachedPictures() const { return images_.Keys(); }
    // The picture files the last frame drew (smaller copies where it drew those), in order.
    const std::vector<std::string>& DrawnPictures() const { return drawnPictures_; }

private:
    // The first item to draw: the last that covers the whole screen with opaque pixels, as what
    // lies under it cannot be seen (and its pictures need not be held).
    std::size_t FirstVisible(const DrawList& list) const;
    bool OpaquePicture(const std::string& file) const;
    // False when the clip leaves nothing to see.
    bool ApplyClip(const Clip& clip, int screenHeight);
    void DrawQuad(const DrawItem& item, int screenHeight);
    void DrawText(const DrawItem& item, int screenHeight);
    const CachedTexture* ImageTexture(const std::string& file);
    const CachedTexture* TextTexture(const DrawItem& item, int pixelSize, float width, float height);
    void DrawTextured(SDL_Texture* texture, bool opaque, const Point (&corners)[4], const Rgba& color, int screenHeight);
    enum class Crop { Whole, Part, Hidden };
    Crop CropToView(SDL_Texture* texture, const SDL_FRect& whole, SDL_Rect& src, SDL_FRect& dst) const;

    SDL_Renderer* renderer_;
    Letterbox box_;
    SDL_Rect viewport_{};  // the game's screen in the output
    SDL_Rect view_{};      // what the current clip lets show, in viewport pixels
    std::function<bool()> textsReady_;
    std::unique_ptr<FontSet> fonts_;  // opened on the first text
    std::unique_ptr<TextRasterizer> rasterizer_;
    TextureCache images_{kKeepFrames, kLargeBytes};
    std::vector<std::string> drawnPictures_;
    mutable std::unordered_map<std::string, bool> opaqueFiles_;  // read from headers, by file
    TextureCache texts_{kKeepFrames, kLargeBytes};
    std::unordered_set<std::string> reported_;  // files whose failure was logged
};

}  // namespace platform

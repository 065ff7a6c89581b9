#pragma once
// Textures by name, kept while they are drawn: one not used for a number of frames is destroyed,
// so pictures of a screen that is gone do not stay in memory, and a large one (at least
// `largeBytes` as RGBA) goes as soon as a frame does without it: a window that stops drawing
// while nothing changes would otherwise hold the last screen's pictures for as long as it rests.
// Destroy the cache before its SDL_Renderer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/sdl_includes.h"

namespace platform {

struct CachedTexture {
    SDL_Texture* texture = nullptr;  // null remembers a failure until it expires, so it is not retried every frame
    int width = 0, height = 0;
    float left = 0, top = 0;  // texts: where the picture sits relative to the text's rectangle
    bool opaque = false;      // pictures: every pixel fully opaque
};

class TextureCache {
public:
    explicit TextureCache(int keepFrames, std::size_t largeBytes = SIZE_MAX) : keepFrames_(keepFrames), largeBytes_(largeBytes) {}
    ~TextureCache() { Clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Marks the entry used in this frame.
    const CachedTexture* Find(const std::string& key);
    // Without marking it.
    const CachedTexture* Peek(const std::string& key) const;
    const CachedTexture& Put(const std::string& key, CachedTexture texture);
    // Destroys the large textures the frame has not used so far (called once the frame has marked
    // what it draws, before it makes anything new).
    void ReleaseUnusedLarge();
    // Ends a frame: destroys what the last `keepFrames` frames did not use, and the large ones
    // this frame did not use.
    void EndFrame();
    void Clear();
    std::size_t Size() const { return entries_.size(); }
    // The names of the textures held (failures left out).
    std::vector<std::string> Keys() const;

private:
    struct Entry {
        CachedTexture texture;
        std::uint64_t lastFrame = 0;
    };
    std::unordered_map<std::string, Entry> entries_;
    bool Large(const CachedTexture& t) const { return std::size_t(t.width) * std::size_t(t.height) * 4 >= largeBytes_; }
    void Destroy(bool (*unused)(const TextureCache&, const Entry&));

    std::uint64_t frame_ = 0;
    int keepFrames_;
    std::size_t largeBytes_;
};

}  // namespace platform

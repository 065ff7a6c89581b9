#pragma once
// Textures by name, kept while they are drawn: one not used for a number of frames is destroyed,
// so pictures of a screen that is gone do not stay in memory. Destroy the cache before its
// SDL_Renderer.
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
};

class TextureCache {
public:
    explicit TextureCache(int keepFrames) : keepFrames_(keepFrames) {}
    ~TextureCache() { Clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Marks the entry used in this frame.
    const CachedTexture* Find(const std::string& key);
    const CachedTexture& Put(const std::string& key, CachedTexture texture);
    // Ends a frame: destroys what the last `keepFrames` frames did not use.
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
    std::uint64_t frame_ = 0;
    int keepFrames_;
};

}  // namespace platform

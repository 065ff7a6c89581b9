#include "platform/sdl/texture_cache.h"

namespace platform {

const CachedTexture* TextureCache::Find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastFrame = frame_;
    return &it->second.texture;
}

const CachedTexture& TextureCache::Put(const std::string& key, CachedTexture texture) {
    Entry& entry = entries_[key];
    if (entry.texture.texture && entry.texture.texture != texture.texture) SDL_DestroyTexture(entry.texture.texture);
    entry.texture = texture;
    entry.lastFrame = frame_;
    return entry.texture;
}

void TextureCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastFrame >= std::uint64_t(keepFrames_)) {
            if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

std::vector<std::string> TextureCache::Keys() const {
    std::vector<std::string> keys;
    for (auto& [key, entry] : entries_)
        if (entry.texture.texture) keys.push_back(key);
    return keys;
}

void TextureCache::Clear() {
    for (auto& [key, entry] : entries_)
        if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
    entries_.clear();
}

}  // namespace platform

/*
 * Put and Find stamp an entry with the current frame number, and one sweep, Destroy, erases the
 * entries its predicate picks. EndFrame sweeps before it advances the counter, so a stamp equal to
 * the counter means used in this frame. The cache owns the textures put into it.
 */
#include "platform/sdl/texture_cache.h"

namespace platform {

const CachedTexture* TextureCache::Find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastFrame = frame_;
    // A remembered failure also gives a non-null result, with a null texture inside; nullptr means
    // the key is absent.
    return &it->second.texture;
}

const CachedTexture* TextureCache::Peek(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second.texture;
}

const CachedTexture& TextureCache::Put(const std::string& key, CachedTexture texture) {
    Entry& entry = entries_[key];
    // Putting the same handle again must not destroy the texture about to be stored.
    if (entry.texture.texture && entry.texture.texture != texture.texture) SDL_DestroyTexture(entry.texture.texture);
    entry.texture = texture;
    entry.lastFrame = frame_;
    return entry.texture;
}

void TextureCache::Destroy(bool (*unused)(const TextureCache&, const Entry&)) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (unused(*this, it->second)) {
            if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::ReleaseUnusedLarge() {
    Destroy([](const TextureCache& c, const Entry& e) { return e.lastFrame != c.frame_ && c.Large(e.texture); });
}

void TextureCache::EndFrame() {
    Destroy([](const TextureCache& c, const Entry& e) {
        // With keepFrames_ 2, a small texture last used in frame 5 survives the end of frame 6
        // (difference 1) and goes at the end of frame 7.
        return c.frame_ - e.lastFrame >= std::uint64_t(c.keepFrames_) || (e.lastFrame != c.frame_ && c.Large(e.texture));
    });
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

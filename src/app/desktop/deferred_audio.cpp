/*
 * Before Open, requests only edit a map of looping clips keyed by source; afterwards they go
 * straight to the device, or nowhere if there is none.
 */
#include "app/desktop/deferred_audio.h"

namespace app {

void DeferredAudio::Open() {
    if (opened_) return;
    // Set before the opener runs and kept when it returns no device, so a failed opening is not
    // tried again and later requests are dropped.
    opened_ = true;
    device_ = open_();
    if (!device_) return;
    for (auto& [source, w] : waiting_) device_->Play(source, w.clip, true, w.volume);
    waiting_.clear();
}

void DeferredAudio::Play(const void* source, const std::string& clipFile, bool loop, float volume) {
    if (opened_) {
        if (device_) device_->Play(source, clipFile, loop, volume);
        return;
    }
    // A source plays one clip at a time: the new one replaces what was waiting.
    if (loop) waiting_[source] = {clipFile, volume};
    else waiting_.erase(source);
}

void DeferredAudio::SetVolume(const void* source, float volume) {
    if (opened_) {
        if (device_) device_->SetVolume(source, volume);
        return;
    }
    if (auto it = waiting_.find(source); it != waiting_.end()) it->second.volume = volume;
}

void DeferredAudio::Stop(const void* source) {
    if (opened_) {
        if (device_) device_->Stop(source);
        return;
    }
    waiting_.erase(source);
}

}  // namespace app

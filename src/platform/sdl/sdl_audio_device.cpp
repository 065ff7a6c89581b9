/*
 * Gives each playing source a mixer channel of its own and shares loaded clips between sources by
 * file name. A source's address is only a key to its channel and clip name, while each clip counts
 * the sources holding it. Play halts the channel, lets go of the old clip, then finds or loads the
 * new one; Stop gives up both clip and channel. Without an open device these calls do nothing.
 */
#include "platform/sdl/sdl_audio_device.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/sdl/mixer_library.h"

namespace platform {

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64 and 0.3 gives 38. NaN is caught first because
// clamp would pass it on to lround, which has no defined result for it.
static int MixerVolume(float volume) {
    if (std::isnan(volume)) return 0;
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

SdlAudioDevice::SdlAudioDevice() {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    mix_ = subsystem_ ? MixerLibrary::Get() : nullptr;
    if (mix_) open_ = mix_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!open_) {
        std::fprintf(stderr, "audio: no sound device (%s), playing silently\n", SDL_GetError());
        // Undone here because the destructor returns early when nothing was opened.
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return;
    }
    channels_ = mix_->AllocateChannels(8);
    // Pushed from the highest down, so that pop_back hands out channel 0 first.
    for (int c = channels_ - 1; c >= 0; --c) freeChannels_.push_back(c);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    // -1 halts every channel; no chunk may still be playing when it is freed.
    mix_->HaltChannel(-1);
    for (auto& [file, clip] : clips_) mix_->FreeChunk(clip.chunk);
    mix_->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::ChannelFor(const void* source) {
    auto it = sources_.find(source);
    if (it != sources_.end()) return it->second.channel;
    if (freeChannels_.empty()) {
        // Twice as many channels; the new ones are free.
        const int old = channels_;
        // From 8 channels this goes to 16 and pushes 15 down to 8, so 8 is next. If the mixer
        // grants no more, the caller gets -1.
        channels_ = mix_->AllocateChannels(old * 2);
        for (int c = channels_ - 1; c >= old; --c) freeChannels_.push_back(c);
        if (freeChannels_.empty()) return -1;
    }
    const int channel = freeChannels_.back();
    freeChannels_.pop_back();
    sources_[source].channel = channel;
    return channel;
}

// Drops the source's hold on its clip; the clip is freed when nobody plays it.
void SdlAudioDevice::Release(Source& source) {
    if (source.clip.empty()) return;
    auto it = clips_.find(source.clip);
    // An empty name means no hold, so a second Release cannot lower the count twice.
    source.clip.clear();
    if (it == clips_.end() || --it->second.users > 0) return;
    mix_->FreeChunk(it->second.chunk);
    clips_.erase(it);
}

void SdlAudioDevice::Play(const void* source, const std::string& clipFile, bool loop, float volume) {
    if (!open_) return;
    const int channel = ChannelFor(source);
    if (channel < 0) return;
    mix_->HaltChannel(channel);  // before its chunk may be freed
    Source& s = sources_[source];
    Release(s);
    auto it = clips_.find(clipFile);
    if (it == clips_.end()) {
        SDL_RWops* file = SDL_RWFromFile(clipFile.c_str(), "rb");  // its error names the file
        // The 1 makes the mixer close the file, whether or not loading succeeds.
        Mix_Chunk* chunk = file ? mix_->LoadWAV_RW(file, 1) : nullptr;
        if (!chunk) {
            if (std::find(reported_.begin(), reported_.end(), clipFile) == reported_.end()) {
                reported_.push_back(clipFile);
                std::fprintf(stderr, "audio: cannot load %s: %s\n", clipFile.c_str(), SDL_GetError());
            }
            // The source keeps its channel and volume even though nothing plays.
            mix_->Volume(channel, MixerVolume(volume));
            return;
        }
        // Starts with no users; the line below counts new and reused clips alike.
        it = clips_.emplace(clipFile, Clip{chunk, 0}).first;
    }
    ++it->second.users;
    s.clip = clipFile;
    mix_->Volume(channel, MixerVolume(volume));
    // -1 loops without end and 0 plays once; the last -1 sets no time limit.
    mix_->PlayChannelTimed(channel, it->second.chunk, loop ? -1 : 0, -1);
}

void SdlAudioDevice::SetVolume(const void* source, float volume) {
    auto it = sources_.find(source);
    if (open_ && it != sources_.end()) mix_->Volume(it->second.channel, MixerVolume(volume));
}

void SdlAudioDevice::Stop(const void* source) {
    auto it = sources_.find(source);
    if (!open_ || it == sources_.end()) return;
    // Halted before Release, which may free the chunk being played.
    mix_->HaltChannel(it->second.channel);
    Release(it->second);
    freeChannels_.push_back(it->second.channel);
    sources_.erase(it);
}

bool SdlAudioDevice::IsPlaying(const void* source) const {
    auto it = sources_.find(source);
    return open_ && it != sources_.end() && mix_->Playing(it->second.channel) != 0;
}

float SdlAudioDevice::Volume(const void* source) const {
    auto it = sources_.find(source);
    if (!open_ || it == sources_.end()) return 0;
    // A volume of -1 only asks: 64 comes back as 0.5.
    return float(mix_->Volume(it->second.channel, -1)) / float(MIX_MAX_VOLUME);
}

}  // namespace platform

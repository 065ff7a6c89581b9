/*
 * Keeps the playback state itself and passes each request on to the audio device when there is
 * one.
 */
#include "engine/widgets/audio_source.h"

#include "engine/engine.h"

namespace engine {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::SetVolume(float v) {
    volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (auto* audio = engine().audio()) audio->SetVolume(this, volume_);
}

void AudioSource::Play() {
    // State changes before the clip is looked up, so a missing or oversized file still counts as a
    // play and leaves isPlaying() true.
    playing_ = true;
    ++plays_;
    if (auto* audio = engine().audio()) {
        auto file = engine().resources().Locate(clip, {".ogg", ".wav", ".mp3", ""});
        if (!file.empty() && engine().resources().WithinLimit(file, platform::limits::kSound)) audio->Play(this, file.string(), loop, volume_);
    }
}

void AudioSource::Stop() {
    playing_ = false;
    if (auto* audio = engine().audio()) audio->Stop(this);
}

void AudioSource::OnDestroy() {
    if (auto* audio = engine().audio()) audio->Stop(this);
}

}  // namespace engine

#pragma once
// Sound through Web Audio (the page's webAudio, src/app/web/site/pinpoint.js): each audio source of the scene is a source node
// of its own. Browsers start sound only from a touch, so until the player's first touch the
// page keeps what should be playing (the music) and starts it then.
#include "platform/audio.h"

namespace platform {

class WebAudioDevice : public AudioDevice {
public:
    void Play(const void* source, const std::string& clipFile, bool loop, float volume) override;
    void SetVolume(const void* source, float volume) override;
    void Stop(const void* source) override;
};

}  // namespace platform

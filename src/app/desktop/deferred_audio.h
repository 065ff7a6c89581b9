#pragma once
// The window's sound, opened once the splash is on screen with its texts: finding and opening an
// audio device takes a tenth of a second (longer when there is none), which the player would
// otherwise wait for before seeing anything. Until the device opens, the sources' requests are kept:
// looping clips (the music) start when it opens, with the volume they have by then; a one-off
// sound asked for before is dropped, as it would come late.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/audio.h"

namespace app {

class DeferredAudio : public platform::AudioDevice {
public:
    using Opener = std::function<std::unique_ptr<platform::AudioDevice>()>;
    explicit DeferredAudio(Opener open) : open_(std::move(open)) {}

    // Opens the device (the first call only) and starts the waiting loops.
    void Open();
    bool opened() const { return opened_; }

    void Play(const void* source, const std::string& clipFile, bool loop, float volume) override;
    void SetVolume(const void* source, float volume) override;
    void Stop(const void* source) override;

private:
    struct Waiting {
        std::string clip;
        float volume;
    };
    Opener open_;
    bool opened_ = false;
    std::unique_ptr<platform::AudioDevice> device_;
    std::map<const void*, Waiting> waiting_;  // sources whose loop waits for the device
};

}  // namespace app

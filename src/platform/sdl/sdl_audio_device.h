#pragma once
// Sound through SDL2_mixer: every audio source gets a mixer channel of its own, on which its clip
// plays once or loops. Without a usable audio device it stays silent and says so once.
#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/sdl/sdl_includes.h"

namespace platform {

struct MixerLibrary;

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice();  // opens the default audio device (SDL_AUDIODRIVER chooses the driver)
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Starts `clipFile` from its beginning on the source's channel, replacing what it played.
    void Play(const void* source, const std::string& clipFile, bool loop, float volume) override;
    // At once, for a source that has played (others have no channel yet).
    void SetVolume(const void* source, float volume) override;
    // Stops the source and gives its channel back.
    void Stop(const void* source) override;

    bool Silent() const { return !open_; }
    bool IsPlaying(const void* source) const;
    // The source's volume as the mixer has it (0..1, in steps of 1/128); 0 for unknown sources.
    float Volume(const void* source) const;

private:
    struct Clip {
        Mix_Chunk* chunk = nullptr;
        int users = 0;  // sources whose current clip it is
    };
    struct Source {
        int channel = -1;
        std::string clip;
    };
    int ChannelFor(const void* source);
    void Release(Source& source);

    const MixerLibrary* mix_ = nullptr;  // loaded with the first device
    bool subsystem_ = false;
    bool open_ = false;
    std::map<const void*, Source> sources_;
    std::map<std::string, Clip> clips_;
    std::vector<int> freeChannels_;
    int channels_ = 0;
    std::vector<std::string> reported_;  // clips whose failure was logged
};

}  // namespace platform

#pragma once
// Plays sound clips for the scene's audio sources.
#include <string>

namespace platform {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // `source` identifies one audio source of the scene for as long as it lives; `clipFile` is
    // a file path. A source plays one clip at a time.
    virtual void Play(const void* source, const std::string& clipFile, bool loop, float volume) = 0;
    virtual void SetVolume(const void* source, float volume) = 0;
    virtual void Stop(const void* source) = 0;
};

}  // namespace platform

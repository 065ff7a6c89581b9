#pragma once
// A sound: a clip (resource path), a volume from 0 to 1, looping or not. Headless runs have no
// audio device and only keep the state.
#include <string>

#include "engine/component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float v);
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    int playCount() const { return plays_; }

    void Awake() override;
    void OnDestroy() override;

private:
    float volume_ = 1;
    bool playing_ = false;
    int plays_ = 0;
};

}  // namespace engine

/*
 * Reads one on-or-off state from two volumes and writes both back reversed. Both sources are
 * checked before either volume is set, so a missing one throws with the sound unchanged.
 */
#include "screens/common/sound_switch.h"

#include <stdexcept>

#include "core/ui_game_manager.h"
#include "engine/widgets/audio_source.h"

namespace Varo {

static engine::AudioSource& Source(engine::AudioSource* source, const char* what) {
    if (!source) throw std::runtime_error(std::string("the game manager has no ") + what);
    return *source;
}

bool SwitchSound(UIGameManager& manager) {
    engine::AudioSource& music = Source(manager.audioSource, "music source (audioSource)");
    engine::AudioSource& clicks = Source(manager.btnAudio, "button sound (btnAudio)");
    float volume = music.volume();
    // The clicks decide only when the music is silent: music 0 with clicks 0.5 counts as on, so
    // both go to 0.
    if (volume <= 0) volume = clicks.volume();
    bool on = volume <= 0;
    music.SetVolume(on ? 1.0f : 0.0f);
    clicks.SetVolume(on ? 1.0f : 0.0f);
    return on;
}

}  // namespace Varo

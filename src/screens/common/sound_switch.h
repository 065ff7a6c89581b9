#pragma once
// The game's one sound state lives in the volumes of the game manager's two sources, the music
// (audioSource) and the button clicks (btnAudio): the sound is on while either is above 0.
// The start screen and the settings panel both switch it; each then shows the new state on
// its own sound button and on the other's. Nothing of it is saved.
#include "core/ui_game_manager.h"
#include "screens/common/screen_lookup.h"

namespace Varo {

// A silent game gets both volumes at 1, anything else (a mixed state too) both at 0.
// Returns true when the sound is now on. Fails when the manager lacks either source.
bool SwitchSound(UIGameManager& manager);

// The switch of a sound button: the sound, then the picture of `own`'s button, then that of
// the other screen's (the component Other of the registered panel `other`).
template <class Other, class Own> void SwitchSoundButtons(Own& own, PanelName other) {
    if (SwitchSound(UIGameManager::Instance())) {
        own.MusicOn();
        PanelComponent<Other>(other).MusicOn();
    } else {
        own.MusicOff();
        PanelComponent<Other>(other).MusicOff();
    }
}

}  // namespace Varo

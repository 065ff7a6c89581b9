#pragma once
// The back key (Escape in the window, the phone's back) goes back one step per press, the way
// phone apps do: whatever is drawn on top among the open panels, prompts and the tutorial
// closes as its own close control would close it (the control is clicked, sound and all). The
// game screen goes to the stage select through its back button, the stage select to the start
// screen through its own. On the start screen (or the splash) nothing is left to close: the
// press is left to the ad bridges, whose toast and second-press quit apply there.
//
// The stand-in activity's interstitial and video take the key before this (they lie over the
// game); the bridges look after this, in the execution order.
#include "engine/component.h"

namespace engine {
class GameObject;
}

class BackNavigation : public engine::Component {
public:
    void Update() override;

    // The control that closes what is on top, or nullptr when nothing is left to close.
    engine::GameObject* CloseControl();
};

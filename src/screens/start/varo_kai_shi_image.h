#pragma once
// The splash: the first picture on screen. It stays visible from the first frame (it does not
// hide itself); one second after it starts it opens the start screen and lets its fade-out
// animation play, and once its picture has faded out completely it deactivates its object.
#include "core/base_panel.h"

namespace Varo {

class VaroKaiShiImage : public BasePanel {
public:
    // Seconds since the splash started, summed from frame times. A double, so that sixty
    // frames of 1/60 s make the full second (a float sum falls just short and waits a frame).
    double timer = 0;
    bool startScreenOpened = false;

    void Start() override;
    void Update() override;
    bool WantsFrames() const override { return true; }  // counts its second, then watches the fade
    void PlayAni();
    // The same splash was already on screen for `seconds` before the game's first frame (the web
    // page paints it from its first bytes, while the game's code loads): that time counts toward
    // the splash's second, so a slow load is not followed by a further second of splash.
    void ShownFor(double seconds);
};

}  // namespace Varo

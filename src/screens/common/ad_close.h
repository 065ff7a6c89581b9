#pragma once
// On the close control of an ad frame of the scene: the frame's own close hides only the frame,
// this takes the ad that the activity shows in it away too, so the player's close closes it all.
#include <string>

#include "engine/component.h"

class AdClose : public engine::Component {
public:
    std::string ad = "banner";  // "banner" or "rect": which ad the frame holds

    void CloseAd();
};

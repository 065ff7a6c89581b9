#pragma once
// The fixture scene of the play tests: the game manager, the game screen with its clue image,
// the question, hint, verdict, wrong, result and end panels with the child paths they look up,
// stand-ins for the start screen, stage intro, stage select and settings, and the ad facade
// with its CSJ bridge. The canvas is 640 x 1136 layout units at scale 1, so a layout unit is a
// screen pixel; the picture window is 600 x 800 at the centre of the screen.
#include <string>

namespace play_test {

struct SceneOptions {
    bool ads = true;  // the ad facade and the CSJ bridge
};

std::string PlaySceneJson(const SceneOptions& options = {});

}  // namespace play_test

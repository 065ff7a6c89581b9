#pragma once
// The screen adapter, the last component to start: it fits the canvas to the screen (the
// largest scale at which the 640 x 1136 design fits, 1136 x 640 in landscape), turns every
// registered panel in landscape, hands the game manager its music source and opens the splash.
// Later changes of the screen size are not followed.
#include "engine/component.h"

namespace engine {
class GameObject;
}

class UICamera : public engine::Component {
public:
    engine::GameObject* canvas = nullptr;  // the object named "Canvas", looked up at start

    void Start() override;
    void ChangeDirection();
    void ChangeScaleFactor(float width, float height);  // the design size, in units

private:
    float screenHeight = 0;
    float screenWidht = 0;
};

#pragma once
// The screen adapter, the last component to start: it fits the canvas to the screen (the
// largest scale at which the 640 x 1136 design fits; on a screen wider than tall, 1136 x 800
// with the landscape layout's rectangles, engine/widgets/landscape_rect.h), hands the game
// manager its music source and opens the splash. It follows the screen: a resized window or a
// turned phone is laid out again for its new shape in the frame it comes, on whatever screen
// the player is (nothing is turned sideways).
#include "engine/component.h"

namespace engine {
class GameObject;
}

class UICamera : public engine::Component {
public:
    engine::GameObject* canvas = nullptr;  // the object named "Canvas", looked up at start

    void Start() override;
    void Update() override;
    // Turns every registered panel a quarter about z: offered to the scene's controls.
    void ChangeDirection();
    void ChangeScaleFactor(float width, float height);  // the design size, in units

private:
    void Fit();

    float screenHeight = 0;
    float screenWidht = 0;
};

#pragma once
// The root of the user interface. Every frame it lays its rectangle over the whole screen in
// layout units of the scaler's factor: size = screen / factor, scale = factor.
#include "engine/component.h"

namespace engine {

class CanvasScaler : public Component {
public:
    float scaleFactor = 1;
};

class Canvas : public Component {
public:
    void Awake() override { Layout(); }
    void Update() override { Layout(); }
    void Layout();
};

}  // namespace engine

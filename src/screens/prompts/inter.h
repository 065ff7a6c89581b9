#pragma once
// Keeps the no-network notice hidden: every ten seconds, for as long as its object is active,
// a notice that a control of the scene has shown is hidden again.
#include "engine/component.h"

namespace engine {
class GameObject;
}

class Inter : public engine::Component {
public:
    engine::GameObject* notNet = nullptr;

    void Start() override { StartCoroutine("Refresh"); }
    engine::Routine Refresh();
};

#pragma once
// The network notice: when it wakes it moves under its start anchor (keeping its local
// placement) and deactivates itself.
#include "engine/component.h"

namespace engine {
class Transform;
}

class NetConnect : public engine::Component {
public:
    engine::Transform* startPos = nullptr;
    engine::Transform* endPos = nullptr;  // not used

    void Awake() override { ShowRecommend(); }
    void ShowRecommend();
};

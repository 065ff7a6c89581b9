#pragma once
// Fades the alpha of the Image or Text on the same object from `from` to `to` over `duration` seconds
// while the component is switched on.
#include "engine/component.h"

namespace engine {

class Animation : public Component {
public:
    float from = 1, to = 0;
    float duration = 1;
    float elapsed = 0;

    void Update() override;
    bool WantsFrames() const override { return elapsed < duration; }
};

}  // namespace engine

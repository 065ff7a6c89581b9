#pragma once
// A scrolling view: the viewport clips, a drag moves the content within its bounds.
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class ScrollRect : public Component {
public:
    Transform* content = nullptr;
    Transform* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;

    void Awake() override;
    // Moves the content by a screen-space drag, keeping it inside the viewport.
    void Drag(Vec2 screenDelta);
    // Pushes the content back inside its bounds (after the content changed size).
    void Clamp();
    Transform& viewportTransform() const;
};

}  // namespace engine

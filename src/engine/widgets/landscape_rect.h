#pragma once
// A second rectangle for its object, for screens wider than tall: the screen adapter lays the
// object out by it in landscape and by the rectangle the scene gave it in portrait, as the
// screen turns. Fields as a rect transform's.
#include <optional>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class GameObject;

class LandscapeRect : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, anchoredPosition{0, 0}, sizeDelta{100, 100};

    // Lays the object out for the screen's shape (its portrait rectangle kept for the way back).
    void Apply(bool landscape);

private:
    struct Shape {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    std::optional<Shape> portrait_;
};

// Every LandscapeRect below `root` (shown or not) laid out for the screen's shape.
void ApplyLandscapeRects(GameObject& root, bool landscape);

}  // namespace engine

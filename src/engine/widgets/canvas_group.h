#pragma once
// Opacity and hit-testing of a whole subtree: alphas multiply down the tree, and a group that
// does not block raycasts lets taps through to whatever lies below.
#include "engine/component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

}  // namespace engine

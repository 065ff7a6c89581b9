#pragma once
// Keeps its rectangle at a width-to-height ratio against the parent's rectangle, centred on it:
// "EnvelopeParent" covers the parent (overflowing one way, as a full-screen picture must on a
// screen of another shape), "FitInParent" fits inside it. Lays out every frame, writing only
// changes, so a settled screen does not ask for redraws.
#include <string>

#include "engine/component.h"

namespace engine {

class AspectRatioFitter : public Component {
public:
    enum class Mode { EnvelopeParent, FitInParent };
    Mode aspectMode = Mode::EnvelopeParent;
    float aspectRatio = 1;  // width / height

    void Awake() override { Layout(); }
    void Update() override { Layout(); }
    void Layout();
};

}  // namespace engine

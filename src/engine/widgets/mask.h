#pragma once
// Clips the object's children to its rectangle, for drawing and for taps.
#include "engine/component.h"

namespace engine {

class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine

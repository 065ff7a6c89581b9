#pragma once
// What draws inside a rectangle: a colour, and whether taps can hit it.
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;
};

}  // namespace engine

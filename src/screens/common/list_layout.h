#pragma once
// Stacks the active children of its object from its top edge down, `spacing` units apart, and
// makes its own height fit them, so that the entries the lists copy from templates (which all
// keep the template's placement) stand one below the other and scroll. Runs every frame.
#include "engine/component.h"

namespace Varo {

class ListLayout : public engine::Component {
public:
    float spacing = 0;

    void Awake() override { Layout(); }
    void Update() override { Layout(); }
    void Layout();
};

}  // namespace Varo

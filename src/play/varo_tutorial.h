#pragma once
// The game screen's tutorial overlay: shown once per device by the game screen, gone with the
// first tap on it. Give the overlay a graphic that takes taps.
#include "engine/component.h"
#include "engine/pointer_events.h"

namespace Varo {

class VaroTutorial : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(const engine::PointerEventData&) override { Close(); }
    void Close();
};

}  // namespace Varo

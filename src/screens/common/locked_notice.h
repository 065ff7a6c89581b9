#pragma once
// Put on a lock cover: a tap on the locked entry under it says, in a toast, what opens it. The
// cover shows only while the entry is locked, so an open entry takes its own taps.
#include <string>

#include "engine/component.h"
#include "engine/pointer_events.h"

class LockedNotice : public engine::Component, public engine::IPointerClickHandler {
public:
    std::string key;  // the language table's key of the toast

    void OnPointerClick(const engine::PointerEventData&) override;
};

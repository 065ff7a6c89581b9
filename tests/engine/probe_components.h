#pragma once
// Small components for engine tests: they write what happens to them into a shared journal.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/pointer_events.h"

namespace probe {

std::vector<std::string>& Journal();

// Logs "<name>.Awake", "<name>.Start", "<name>.Update" with its object's name.
class Recorder : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Ping();
    void Fail();
    engine::Routine Counter();  // logs "tick <time>" every half second
    bool logUpdates = false;
};

// Same, at an earlier and a later execution order.
class EarlyRecorder : public Recorder {};
class LateRecorder : public Recorder {};

// A pointer-click target that logs the click position.
class ClickTarget : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(const engine::PointerEventData& data) override;
};

}  // namespace probe

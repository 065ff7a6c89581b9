#pragma once
// A tappable control: a click runs its listeners in the order they were added. A button whose
// component is switched off, or that is not interactable, ignores clicks.
#include <functional>
#include <vector>

#include "engine/component.h"

namespace engine {

class Button : public Component {
public:
    bool interactable = true;

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // What a tap does; the event system calls it.
    void Click();

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine

#include "engine/widgets/button.h"

namespace engine {

void Button::Click() {
    if (!isActiveAndEnabled() || !interactable) return;
    auto listeners = listeners_;  // a listener may add or remove listeners
    for (auto& l : listeners) l();
}

}  // namespace engine

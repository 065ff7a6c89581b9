#pragma once
// Lookups the screens make: children by their fixed paths (play/child_lookup.h), the
// components on objects, and the components on the objects of registered panels. A missing
// one fails naming the object and the class, since the scene and the templates must carry
// what the screens name.
#include <string>

#include "core/ui_game_manager.h"
#include "engine/class_registry.h"
#include "engine/game_object.h"
#include "play/child_lookup.h"

namespace Varo {

[[noreturn]] void ThrowMissingComponent(const engine::GameObject& object, const std::string& className);

template <class T> T& ComponentOn(engine::GameObject& object) {
    if (T* c = object.GetComponent<T>()) return *c;
    ThrowMissingComponent(object, engine::ComponentClass::Of<T>().name);
}

// The component T on the object of a registered panel (GetObj).
template <class T> T& PanelComponent(PanelName panel) { return ComponentOn<T>(UIGameManager::Instance().GetObj(panel)); }

}  // namespace Varo

#pragma once
// Lookups the screens make: children by their fixed paths, the components on them, and the
// components on the objects of registered panels. A missing one fails naming the object and
// the class, since the scene and the templates must carry what the screens name.
#include <string>

#include "core/ui_game_manager.h"
#include "engine/class_registry.h"
#include "engine/game_object.h"

namespace Varo {

[[noreturn]] void ThrowMissingChild(const engine::GameObject& owner, const std::string& path);
[[noreturn]] void ThrowMissingComponent(const engine::GameObject& object, const std::string& className);

inline engine::GameObject& Child(const engine::Component& owner, const std::string& path) {
    if (engine::GameObject* child = owner.gameObject().Find(path)) return *child;
    ThrowMissingChild(owner.gameObject(), path);
}

template <class T> T& ComponentOn(engine::GameObject& object) {
    if (T* c = object.GetComponent<T>()) return *c;
    ThrowMissingComponent(object, engine::ComponentClass::Of<T>().name);
}

template <class T> T& ChildComponent(const engine::Component& owner, const std::string& path) {
    return ComponentOn<T>(Child(owner, path));
}

// The component T on the object of a registered panel (GetObj).
template <class T> T& PanelComponent(PanelName panel) { return ComponentOn<T>(UIGameManager::Instance().GetObj(panel)); }

}  // namespace Varo

#pragma once
// Panels find their parts by fixed child paths when they start, and bind their buttons to their
// handlers there. A part that the scene lacks fails the start with a message naming the panel
// and the path.
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"

namespace Varo {

inline engine::GameObject& ChildObject(const engine::Component& owner, std::string_view path) {
    engine::GameObject* child = owner.gameObject().Find(path);
    if (!child) throw std::runtime_error(owner.gameObject().name() + " has no child \"" + std::string(path) + "\"");
    return *child;
}

template <class T> T& Child(const engine::Component& owner, std::string_view path) {
    T* part = ChildObject(owner, path).GetComponent<T>();
    if (!part)
        throw std::runtime_error(owner.gameObject().name() + "/" + std::string(path) + " lacks the component the panel needs");
    return *part;
}

// A panel's control in one call: the button at `path` below the owner runs the owner's `handler`
// when tapped. Returns the button, for a panel that also turns it on and off.
template <class Owner, class Handler> engine::Button& BindButton(Owner& owner, std::string_view path, Handler handler) {
    engine::Button& button = Child<engine::Button>(owner, path);
    button.AddListener([&owner, handler] { (owner.*handler)(); });
    return button;
}

}  // namespace Varo

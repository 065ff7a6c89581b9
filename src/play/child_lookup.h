#pragma once
// Panels find their parts by fixed child paths when they start. A part that the scene lacks
// fails the start with a message naming the panel and the path.
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"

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

}  // namespace Varo

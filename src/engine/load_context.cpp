/*
 * Names the current place for error messages, turns reference paths into objects, and runs the
 * lookups put off until the tree exists.
 */
#include "engine/load_context.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {

std::string LoadContext::where() const {
    std::string w;
    for (auto& p : path_) w += "/" + p;
    return w.empty() ? "/" : w;
}

void LoadContext::Fail(const std::string& message) const { throw SceneError(file_ + ": " + where() + ": " + message); }

void LoadContext::RunFixups() {
    // The queue is emptied first, so a fixup may call Defer; its entry waits for the next
    // RunFixups.
    auto fixups = std::exchange(fixups_, {});
    for (auto& f : fixups) f();
}

GameObject* LoadContext::Resolve(const std::string& path) const {
    if (path.rfind("~/", 0) == 0) return root ? root->Find(path.substr(2)) : nullptr;
    if (!path.empty() && path[0] == '/') return engine_.scene().FindByPath(path);
    if (path.empty() || path == ".") return object;
    return object ? object->Find(path) : nullptr;
}

}  // namespace engine

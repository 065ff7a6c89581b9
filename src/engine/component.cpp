/*
 * Passes a component's requests on to whatever does the work: its game object for place and
 * activity, the engine's scheduler for timed calls and routines, its class entry for methods by
 * name.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace engine {

// object_ is still null while the constructor runs, since GameObject::AddComponent sets it
// afterwards; constructors must not call this or engine().
Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->scene().engine(); }

void Component::SetEnabled(bool on) {
    // A component disabled before its Start may now be owed one, so the scene is told first.
    if (on && !enabled_ && !started) object_->scene().StartsMayBeDue();
    enabled_ = on;
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed && object_->activeInHierarchy(); }

void Component::Invoke(const std::string& method, double delaySeconds) {
    engine().scheduler().Invoke(*this, method, delaySeconds);
}

void Component::CancelInvoke(const std::string& method) { engine().scheduler().CancelInvoke(*this, method); }

void Component::StartCoroutine(const std::string& method) { engine().scheduler().StartRoutine(*this, method); }

void Component::StartCoroutine(Routine routine, const std::string& name) {
    engine().scheduler().StartRoutine(*this, std::move(routine), name);
}

void Component::StopCoroutine(const std::string& method) { engine().scheduler().StopRoutines(*this, method); }

void Component::StopAllCoroutines() { engine().scheduler().StopRoutines(*this, {}); }

bool Component::CallMethod(const std::string& method) {
    const NamedMethod* m = class_->FindMethod(method);
    if (!m) return false;
    // A plain method runs before this returns; a routine is created suspended and handed to the
    // scheduler.
    if (m->call)
        m->call(*this);
    else
        engine().scheduler().StartRoutine(*this, m->routine(*this), method);
    return true;
}

}  // namespace engine

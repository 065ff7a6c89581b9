/*
 * Owns the root objects and runs the life of their components: Awake, Start, Update, OnDestroy. A
 * new component enters a list sorted by execution order and a set of unstarted ones; it wakes at
 * once, or when the outermost load ends, or when its object turns active. StartPending moves it to
 * the updating set, which UpdateAll runs. Destroy only marks and queues, so pointers held by a
 * running loop stay valid until FlushDestroyed unhooks and frees the components. Callbacks into
 * components go through the engine's Guard.
 */
#include "engine/scene.h"

#include <algorithm>
#include <functional>

#include "engine/engine.h"

namespace engine {

Scene::Scene(Engine& engine) : engine_(engine) {}

Scene::~Scene() {
    // Destroy notifications first, while every object still exists.
    for (Component* c : ordered_)
        if (!c->destroyed) {
            // Set before the callback, so a Destroy call on the same component from its OnDestroy
            // does nothing.
            c->destroyed = true;
            engine_.Guard("OnDestroy", [&] { c->OnDestroy(); });
        }
    // The scheduler lets go of the components while they still exist; clearing the roots below
    // frees them.
    for (Component* c : ordered_) engine_.scheduler().Forget(*c);
    ordered_.clear();
    roots_.clear();
}

GameObject* Scene::CreateRoot(std::string name) {
    roots_.push_back(std::make_unique<GameObject>(std::move(name), *this));
    return roots_.back().get();
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) { roots_.push_back(std::move(object)); }

// Ownership passes to the caller, so dropping the result deletes the object and its subtree. Gives
// null when the object is not a root.
std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> taken = std::move(*it);
    roots_.erase(it);
    return taken;
}

// Depth first: a match deep under the first root wins over a later root of that name. A destroyed
// object is passed over with everything below it, while inactive ones are found.
static GameObject* FindNamed(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name) {
    for (auto& o : list) {
        if (o->destroyed) continue;
        if (o->name() == name) return o.get();
        if (GameObject* found = FindNamed(o->children(), name)) return found;
    }
    return nullptr;
}

GameObject* Scene::FindByName(std::string_view name) const { return FindNamed(roots_, name); }

// "/A/B/C" and "A/B/C" mean the same: root A, then Find("B/C") below it. Only the first live root
// named A is tried, even if a second one has the rest of the path.
GameObject* Scene::FindByPath(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (auto& r : roots_)
        if (!r->destroyed && r->name() == rootName)
            return slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
    return nullptr;
}

// Lower order runs first, and equal orders run in the order of adding. The sequence number is
// unique within the scene, so two different components never compare as equal.
bool Scene::ByExecutionOrder::operator()(const Component* a, const Component* b) const {
    return a->executionOrder < b->executionOrder || (a->executionOrder == b->executionOrder && a->sequence < b->sequence);
}

void Scene::OnComponentAdded(Component& c) {
    // Both sort keys must be set before the component goes into any ordered container, and must
    // not change while it is there.
    c.sequence = nextSequence_++;
    c.executionOrder = c.componentClass().order();
    ordered_.insert(std::upper_bound(ordered_.begin(), ordered_.end(), &c, ByExecutionOrder{}), &c);
    unstarted_.insert(&c);
    if (loading_)
        pendingWake_.insert(&c);
    else if (c.gameObject().activeInHierarchy())
        Wake(c);
}

void Scene::Wake(Component& c) {
    if (c.awoken || c.destroyed) return;
    // Set before the call, so an Awake that leads back here does not run twice.
    c.awoken = true;
    startsDue_ = true;
    engine_.Guard("Awake", [&] { c.Awake(); });
}

// One at a time from the front: a wake that loads more (a template copied in its Awake) wakes
// those and the rest of this batch in the same order, as if the two had been one batch.
// Components on inactive objects leave the batch; activating their object wakes them.
void Scene::WakePending() {
    while (!pendingWake_.empty()) {
        Component* c = *pendingWake_.begin();
        // Taken out before the wake, because Awake may itself add to or empty this set.
        pendingWake_.erase(pendingWake_.begin());
        if (!c->awoken && !c->destroyed && c->gameObject().activeInHierarchy()) Wake(*c);
    }
}

void Scene::EndLoading() {
    // Loads can nest: going from 2 to 1 wakes nothing, and only the outermost end, from 1 to 0,
    // wakes the whole batch.
    if (--loading_ == 0) WakePending();
}

// Those not started when the frame's starts begin, in execution order; one added by a Start
// waits for the next frame.
void Scene::StartPending() {
    if (!startsDue_) return;
    // Cleared before the starts run, so a component woken by a Start raises it again for the next
    // frame.
    startsDue_ = false;
    // A copy, since Start may add components and the loop itself erases from the set.
    const std::vector<Component*> waiting(unstarted_.begin(), unstarted_.end());
    for (Component* c : waiting) {
        if (c->started || c->destroyed) {
            unstarted_.erase(c);
            continue;
        }
        // Stays among the unstarted, to be looked at again once startsDue_ is raised.
        if (!c->awoken || !c->isActiveAndEnabled()) continue;
        c->started = true;
        unstarted_.erase(c);
        updating_.insert(c);
        engine_.Guard("Start", [&] { c->Start(); });
    }
}

void Scene::UpdateAll() {
    const std::vector<Component*> updating(updating_.begin(), updating_.end());
    for (Component* c : updating) {
        if (!c->isActiveAndEnabled()) continue;
        engine_.Guard("Update", [&] { c->Update(); });
        // Looked at after the call, so a started component gets at least one Update before it can
        // leave the set.
        if (!c->hasUpdate) updating_.erase(c);
    }
}

void Scene::StopRoutinesOf(GameObject& object) {
    for (auto& c : object.components()) engine_.scheduler().StopRoutines(*c, {});
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyed) return;
    // Marks the whole subtree and queues its components, parents before children. Only the top
    // object is queued, as it owns the rest. Components already destroyed are not queued twice,
    // because Destroy returns early on them.
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.destroyed = true;
        for (auto& c : o.components()) Destroy(c.get());
        for (auto& child : o.children()) mark(*child);
    };
    mark(*object);
    destroyQueue_.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyed) return;
    component->destroyed = true;
    destroyComponents_.push_back(component);
}

void Scene::FlushDestroyed() {
    if (destroyComponents_.empty() && destroyQueue_.empty()) return;
    auto components = std::exchange(destroyComponents_, {});
    // All OnDestroy calls come before anything is unhooked, so a component can still reach the
    // others that go with it.
    for (Component* c : components) engine_.Guard("OnDestroy", [&] { c->OnDestroy(); });
    // Every raw pointer the scene and scheduler hold must be gone before the component is freed
    // further down.
    for (Component* c : components) {
        engine_.scheduler().Forget(*c);
        pendingWake_.erase(c);
        unstarted_.erase(c);
        updating_.erase(c);
        ordered_.erase(std::remove(ordered_.begin(), ordered_.end(), c), ordered_.end());
    }
    // Components destroyed on their own leave their object; destroyed objects go whole.
    for (Component* c : components) {
        GameObject& o = c->gameObject();
        if (o.destroyed) continue;
        auto& list = o.components_;
        list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }), list.end());
    }
    auto objects = std::exchange(destroyQueue_, {});
    for (GameObject* o : objects) {
        // An ancestor destroyed in the same frame already took it along.
        bool underQueued = false;
        for (GameObject* p = o->parent(); p; p = p->parent())
            if (std::find(objects.begin(), objects.end(), p) != objects.end()) underQueued = true;
        if (!underQueued) o->Detach();
    }
}

void Scene::Unload() {
    // Destroy leaves roots_ unchanged, so looping over it is fine; the objects leave in the flush
    // that follows at once. Roots marked to be kept stay with their components.
    for (auto& r : roots_)
        if (!r->keepAcrossLoads) Destroy(r.get());
    FlushDestroyed();
}

bool Scene::AnyWantsFrames() const {
    for (Component* c : ordered_)
        if (c->isActiveAndEnabled() && c->WantsFrames()) return true;
    return false;
}

bool Scene::HasPendingStarts() const {
    if (!startsDue_) return false;  // nothing woke, turned active or was switched on since the last starts
    // The flag alone is not enough: it may have been raised by a component that has since been
    // disabled, so one that can really start is looked for. Unlike StartPending, this leaves the
    // flag as it is.
    for (Component* c : unstarted_)
        if (!c->started && c->awoken && c->isActiveAndEnabled()) return true;
    return false;
}

// Counts a list and all levels below it: one root with two children gives 1 + 2 = 3. Inactive
// objects count, and so do destroyed ones until they are flushed.
static std::size_t Count(const std::vector<std::unique_ptr<GameObject>>& list) {
    std::size_t n = list.size();
    for (auto& o : list) n += Count(o->children());
    return n;
}

std::size_t Scene::objectCount() const { return Count(roots_); }

}  // namespace engine

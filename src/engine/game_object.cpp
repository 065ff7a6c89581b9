/*
 * Maintains the object tree: who owns whom, which objects are active, and which components they
 * carry. A parent owns its children, and the scene owns the roots. hierarchyActive_ caches whether
 * an object and its ancestors are all active, so changes to active_ or the parent must be followed
 * by RefreshHierarchyActive. SetActive and SetParent compare that state before and after, and only
 * a real change wakes components or stops routines throughout the active part of the subtree.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::AddChild(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name), scene_);
    child->parent_ = this;
    child->hierarchyActive_ = hierarchyActive_;
    children_.push_back(std::move(child));
    return children_.back().get();
}

// Hands ownership to the caller; dropping the result destroys the object and its subtree.
std::unique_ptr<GameObject> GameObject::Detach() {
    if (!parent_) return scene_.TakeRoot(this);
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    RefreshHierarchyActive();
    return self;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Activity and world placement are read before Detach, which changes both. A move between two
    // active parents therefore triggers neither hook, whatever the state was in between.
    bool wasActive = activeInHierarchy();
    Mat4 world = transform_.localToWorld();
    Vec3 worldPos = transform_.position();
    Vec3 worldEuler = transform_.eulerAngles();
    std::unique_ptr<GameObject> self = Detach();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        scene_.AddRoot(std::move(self));
    }
    RefreshHierarchyActive();
    transform_.Invalidate();
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetEulerAngles(worldEuler);
        (void)world;
    }
    bool nowActive = activeInHierarchy();
    if (nowActive && !wasActive) OnHierarchyActivated();
    if (!nowActive && wasActive) OnHierarchyDeactivated();
}

// Walks down from this object, not from the scene root. Empty parts are skipped, so "A//B" equals
// "A/B". Each step takes the first live child of that name and does not go back: if the first of
// two A's has no B, the result is null. Inactive objects are found too.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& c : at->children_)
            if (c->name_ == part && !c->destroyed) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : "/" + name_;
}

// Gives -1 when the object is in neither list, as while it is detached.
int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_.roots();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

void GameObject::RefreshHierarchyActive() {
    const bool now = active_ && (!parent_ || parent_->hierarchyActive_);
    if (now == hierarchyActive_) return;  // the subtree below follows this object, already right
    // Must be set before the children refresh, because each reads its parent's cached flag.
    hierarchyActive_ = now;
    for (auto& child : children_) child->RefreshHierarchyActive();
}

// Under an inactive parent only active_ changes and no hook runs; the waking comes when the parent
// is activated.
void GameObject::SetActive(bool active) {
    if (active == active_) return;
    bool was = activeInHierarchy();
    active_ = active;
    RefreshHierarchyActive();
    bool now = activeInHierarchy();
    if (now && !was) OnHierarchyActivated();
    if (!now && was) OnHierarchyDeactivated();
}

void GameObject::OnHierarchyActivated() {
    scene_.StartsMayBeDue();
    // The awoken check keeps a later reactivation from waking a component twice.
    for (auto& c : components_)
        if (!c->awoken && !c->destroyed) scene_.Wake(*c);
    for (auto& child : children_)
        if (child->active_) child->OnHierarchyActivated();
}

void GameObject::OnHierarchyDeactivated() {
    scene_.StopRoutinesOf(*this);
    // Children switched off themselves were already inactive, so their branches have nothing to
    // stop.
    for (auto& child : children_)
        if (child->active_) child->OnHierarchyDeactivated();
}

Component* GameObject::AddComponent(const ComponentClass& cls) {
    // Abstract classes are registered without a create function and end up here, before anything
    // has changed.
    if (!cls.create) throw std::logic_error("component class " + cls.name + " cannot be created");
    std::unique_ptr<Component> c = cls.create();
    // Both links must be set before the scene hears of the component, since transform(), engine()
    // and CallMethod dereference them.
    c->object_ = this;
    c->class_ = &cls;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    scene_.OnComponentAdded(*raw);
    return raw;
}

}  // namespace engine

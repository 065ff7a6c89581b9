#pragma once
// A node of the scene: a name, an active flag, ordered children, a transform and components.
// Parents own their children; objects own their components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/transform.h"

namespace engine {

class Scene;

class GameObject {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* AddChild(std::string name);
    // Moves this object under `parent` (nullptr: a root of the scene), last among its siblings.
    // With worldPositionStays the world placement is kept; otherwise the local one.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // The descendant at a path of child names such as "bg/ShowTextBG/CloseBtn", or nullptr.
    GameObject* Find(std::string_view path) const;
    // "/Canvas/GamePanel/UI": the path from the scene root.
    std::string path() const;
    int siblingIndex() const;

    // Activation.
    bool activeSelf() const { return active_; }
    // Kept up to date as objects are activated and moved: every frame asks it of every component.
    bool activeInHierarchy() const { return hierarchyActive_; }
    void SetActive(bool active);

    // Components.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* AddComponent(const ComponentClass& cls);
    template <class T> T* AddComponent();
    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    bool destroyed = false;  // Destroy was called; removed at the end of the frame
    bool keepAcrossLoads = false;

private:
    friend class Scene;
    void OnHierarchyActivated();      // wakes what has not woken yet
    void OnHierarchyDeactivated();    // stops routines of the subtree
    std::unique_ptr<GameObject> Detach();

    std::string name_;
    Scene& scene_;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool hierarchyActive_ = true;  // active_ here and on every ancestor
    void RefreshHierarchyActive();
};

}  // namespace engine

#include "engine/class_registry.h"

namespace engine {
template <class T> T* GameObject::AddComponent() {
    return static_cast<T*>(AddComponent(ComponentClass::Of<T>()));
}
}  // namespace engine

#pragma once
// The base of everything that lives on a scene object. The engine calls Awake when the object
// is first active, Start once before the first Update, Update every frame while active and
// enabled, and OnDestroy before the component goes away.
#include <string>

#include "engine/coroutine.h"

namespace engine {

class ComponentClass;
class Engine;
class GameObject;
class Transform;

class Component {
public:
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void Start() {}
    // The engine's own does nothing and says so: the scene then stops calling it.
    virtual void Update() { hasUpdate = false; }
    virtual void OnDestroy() {}
    // True while the component needs a new frame even when nothing else happens (an animation
    // playing, a timer counting frames); lets the desktop loop sleep otherwise.
    virtual bool WantsFrames() const { return false; }

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;
    const ComponentClass& componentClass() const { return *class_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Timed work by method name, through the class's table of named methods.
    void Invoke(const std::string& method, double delaySeconds);
    void CancelInvoke(const std::string& method);
    void StartCoroutine(const std::string& method);
    void StartCoroutine(Routine routine, const std::string& name = {});
    void StopCoroutine(const std::string& method);
    void StopAllCoroutines();

    // Runs a named method of this component's class; false when the class has none of that name.
    bool CallMethod(const std::string& method);

private:
    friend class GameObject;
    friend class Scene;
    GameObject* object_ = nullptr;
    const ComponentClass* class_ = nullptr;
    bool enabled_ = true;

public:  // lifecycle bookkeeping, kept by the scene
    bool awoken = false;
    bool started = false;
    bool destroyed = false;
    unsigned long sequence = 0;  // creation order, which breaks ties of the execution order
    int executionOrder = 0;      // the class's order, taken when the component joins the scene
    bool hasUpdate = true;       // false once the do-nothing Update ran
};

}  // namespace engine

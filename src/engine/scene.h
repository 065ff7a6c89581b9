#pragma once
// The scene owns every object. It keeps the components in execution order, wakes and starts
// them, runs their Update, and removes what was destroyed at the end of the frame.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"

namespace engine {

class Engine;

class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();

    Engine& engine() const { return engine_; }

    GameObject* CreateRoot(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // The first object of that name, depth first in drawing order, active or not.
    GameObject* FindByName(std::string_view name) const;
    // "/Canvas/GamePanel/UI" (a leading "/" is optional).
    GameObject* FindByPath(std::string_view path) const;

    // Removal happens at the end of the frame; until then the object stays where it is.
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    // While loading, new components wait; EndLoading wakes them all in execution order.
    void BeginLoading() { ++loading_; }
    void EndLoading();

    void StartPending();
    void UpdateAll();
    void FlushDestroyed();
    // Unloads everything but the objects kept across loads.
    void Unload();

    bool AnyWantsFrames() const;
    bool HasPendingStarts() const;
    std::size_t objectCount() const;
    std::size_t componentCount() const { return ordered_.size(); }

    // Used by GameObject.
    void OnComponentAdded(Component& c);
    void Wake(Component& c);
    // Something woke, turned active or was switched on: a start may be due in the next frame.
    void StartsMayBeDue() { startsDue_ = true; }
    void StopRoutinesOf(GameObject& object);
    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);

private:
    void WakePending();
    void DestroyNow(GameObject& object);

    Engine& engine_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> ordered_;  // by (class order, creation order)
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> destroyComponents_;
    // Components added while loading, not yet woken, in execution order: waking after a load
    // looks at these only, not at the whole scene.
    struct ByExecutionOrder {
        bool operator()(const Component* a, const Component* b) const;
    };
    std::set<Component*, ByExecutionOrder> pendingWake_;
    // Components not started yet, in execution order: each frame's starts look at these only.
    std::set<Component*, ByExecutionOrder> unstarted_;
    bool startsDue_ = false;
    // Started components whose Update may do something, in execution order: the engine's own
    // do-nothing Update leaves after its first call, so a frame visits only real updates.
    std::set<Component*, ByExecutionOrder> updating_;
    int loading_ = 0;
    unsigned long nextSequence_ = 1;
};

}  // namespace engine

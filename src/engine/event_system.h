#pragma once
// Turns touches into presses, clicks and drags on the scene's widgets. The press goes to the
// topmost raycast target under the finger; a click is a press and release over the same
// handler with the finger moved less than the drag threshold, so panning a picture or
// scrolling a list is never a tap. A drag beyond the threshold scrolls the nearest scroll view.
// Defined in engine/widgets/event_system.cpp, beside the widgets it hits.
#include <map>

#include "engine/math.h"

namespace engine {

class Engine;
class GameObject;
class Input;
class ScrollRect;

class EventSystem {
public:
    explicit EventSystem(Engine& engine) : engine_(engine) {}

    void Process(const Input& input);
    // The topmost object whose graphic takes taps at a screen point, or nullptr.
    GameObject* Raycast(Vec2 screen) const;
    // The object that would receive a click for a hit: the hit or its nearest ancestor with a
    // click handler (an enabled button or a pointer-click component).
    static GameObject* ClickHandlerOf(GameObject* hit);
    // Clicks a control as a tap on it would: its enabled buttons and pointer-click handlers.
    void ClickControl(GameObject& handler) { Click(handler, 0, {}, {}); }

    float dragThreshold = 10;  // screen pixels

    void Reset() { presses_.clear(); }
    // Forgets presses on objects about to be removed (called before the end-of-frame removal).
    void DropDestroyed();

private:
    struct Press {
        GameObject* handler = nullptr;
        Vec2 start, last;
        bool dragging = false;
        ScrollRect* scroll = nullptr;
    };
    void Click(GameObject& handler, int finger, Vec2 at, Vec2 start);

    Engine& engine_;
    std::map<int, Press> presses_;
};

}  // namespace engine

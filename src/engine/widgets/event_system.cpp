// The event system's hit test and dispatch live beside the widgets they hit (raycast targets,
// masks, canvas groups, buttons, scroll views): the engine owns the event system, and the
// widgets build on the engine, so the engine's own folder never includes the widgets.
#include "engine/event_system.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/pointer_events.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/mask.h"
#include "engine/widgets/scroll_rect.h"

namespace engine {

// Is the screen point inside the object's rectangle, in the object's own frame?
static bool Contains(GameObject& o, Vec2 screen) {
    Transform& t = o.transform();
    if (!t.isRect) return false;
    // Testing in the local frame lets one upright comparison serve rotated and scaled objects; the
    // edges count as inside.
    Vec3 p = t.InverseTransformPoint({screen.x, screen.y, 0});
    Vec2 min = t.rectMin(), size = t.rectSize();
    return p.x >= min.x && p.x <= min.x + size.x && p.y >= min.y && p.y <= min.y + size.y;
}

// Depth-first search for the topmost target under the point. An inactive or destroyed object hides
// its whole subtree from taps.
static GameObject* Hit(GameObject& o, Vec2 screen) {
    if (!o.activeSelf() || o.destroyed) return nullptr;
    if (auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return nullptr;
    // Only a mask limits its subtree. Without one, a child lying outside its parent's rectangle
    // can still be hit.
    if (auto* m = o.GetComponent<Mask>(); m && m->enabled() && !Contains(o, screen)) return nullptr;
    // Later children are drawn on top, so they are asked first.
    auto& children = o.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (GameObject* h = Hit(**it, screen)) return h;
    // The object itself is tried after its children, because they are drawn over it.
    for (auto& c : o.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && !g->destroyed && g->raycastTarget)
            if (Contains(o, screen)) return &o;
    return nullptr;
}

GameObject* EventSystem::Raycast(Vec2 screen) const {
    auto& roots = engine_.scene().roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (GameObject* h = Hit(**it, screen)) return h;
    return nullptr;
}

// A disabled or destroyed component does not count, so the search for a handler moves on to the
// parent.
static bool HandlesClicks(GameObject& o) {
    for (auto& c : o.components()) {
        if (c->destroyed || !c->enabled()) continue;
        if (dynamic_cast<Button*>(c.get()) || dynamic_cast<IPointerClickHandler*>(c.get())) return true;
    }
    return false;
}

// Climbs from the hit object to the nearest one that takes clicks, so a tap on a button's picture
// or label reaches the button. A null hit gives null.
GameObject* EventSystem::ClickHandlerOf(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent())
        if (HandlesClicks(*o)) return o;
    return nullptr;
}

void EventSystem::Click(GameObject& handler, int finger, Vec2 at, Vec2 start) {
    PointerEventData data{finger, at, start};
    // Copy: a handler may add components.
    std::vector<Component*> components;
    for (auto& c : handler.components()) components.push_back(c.get());
    for (Component* c : components) {
        // Checked just before each call, so a component that an earlier handler disabled or
        // destroyed is skipped.
        if (c->destroyed || !c->enabled()) continue;
        if (auto* b = dynamic_cast<Button*>(c)) engine_.Guard("Button.onClick", [&] { b->Click(); });
        if (auto* h = dynamic_cast<IPointerClickHandler*>(c))
            engine_.Guard("OnPointerClick", [&] { h->OnPointerClick(data); });
    }
}

// Follows each finger from press to release. A press ends as a scroll or as a click, never both:
// once the finger has travelled dragThreshold, the click is off.
void EventSystem::Process(const Input& input) {
    for (const Touch& t : input.touches()) {
        switch (t.phase) {
            case TouchPhase::Began: {
                GameObject* hit = Raycast(t.position);
                Press p;
                p.handler = ClickHandlerOf(hit);
                p.start = p.last = t.position;
                // Handler and scroll view are found independently, so a press on a button inside a
                // list can still turn into a scroll.
                p.scroll = hit ? hit->GetComponentInParent<ScrollRect>() : nullptr;
                presses_[t.fingerId] = p;
                if (hit)
                    for (GameObject* o = hit; o; o = o->parent()) {
                        // The press climbs towards the root and stops at the first object with a
                        // live down handler; all such handlers on that object run.
                        bool handled = false;
                        for (auto& c : o->components())
                            if (auto* d = dynamic_cast<IPointerDownHandler*>(c.get()); d && c->enabled() && !c->destroyed) {
                                PointerEventData data{t.fingerId, t.position, t.position};
                                engine_.Guard("OnPointerDown", [&] { d->OnPointerDown(data); });
                                handled = true;
                            }
                        if (handled) break;
                    }
                break;
            }
            case TouchPhase::Moved:
            case TouchPhase::Stationary: {
                auto it = presses_.find(t.fingerId);
                // A finger with no recorded press is ignored, for instance after DropDestroyed
                // removed its entry.
                if (it == presses_.end()) break;
                Press& p = it->second;
                if (!p.dragging && (t.position - p.start).Length() >= dragThreshold) {
                    p.dragging = true;
                    // Rewinds to the start so the content catches up with the finger. With a
                    // threshold of 10, moves from x 100 to 106 to 112 give a first delta of 12,
                    // not 6.
                    p.last = p.start;
                }
                if (p.dragging && p.scroll && t.position != p.last) {
                    Vec2 delta = t.position - p.last;
                    engine_.Guard("ScrollRect.Drag", [&] { p.scroll->Drag(delta); });
                }
                p.last = t.position;
                break;
            }
            case TouchPhase::Ended: {
                auto it = presses_.find(t.fingerId);
                if (it == presses_.end()) break;
                // Copied out because erasing invalidates the entry, and erased first so that the
                // press is gone before any click handler runs.
                Press p = it->second;
                presses_.erase(it);
                // Distance is measured again because the finger may have jumped since its last
                // move. A drag that returned to its start still counts as moved.
                bool moved = p.dragging || (t.position - p.start).Length() >= dragThreshold;
                if (moved || !p.handler) break;
                // The release must resolve to the same handler, not the same object: pressing a
                // button's label and lifting over its picture still clicks.
                if (ClickHandlerOf(Raycast(t.position)) == p.handler) Click(*p.handler, t.fingerId, t.position, p.start);
                break;
            }
            case TouchPhase::Canceled:
                presses_.erase(t.fingerId);
                break;
        }
    }
}

// Presses hold plain pointers, so this has to run while the flagged objects still exist. Losing
// either the handler or the scroll view drops the whole press.
void EventSystem::DropDestroyed() {
    std::erase_if(presses_, [](auto& entry) {
        const Press& p = entry.second;
        return (p.handler && p.handler->destroyed) || (p.scroll && p.scroll->destroyed);
    });
}

}  // namespace engine

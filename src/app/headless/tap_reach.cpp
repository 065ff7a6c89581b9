/*
 * Tests a tap without sending one: it casts a ray at the middle of the control's rectangle and
 * compares the click handler of whatever was hit with the control.
 */
#include "app/headless/tap_reach.h"

#include "app/loop/session.h"
#include "engine/event_system.h"
#include "engine/game_object.h"

namespace app {

bool TapReaches(Session& session, engine::GameObject& control) {
    if (!control.activeInHierarchy()) return false;
    engine::Transform& t = control.transform();
    const engine::Vec2 min = t.rectMin(), size = t.rectSize();
    const engine::Vec3 centre = t.TransformPoint({min.x + size.x / 2, min.y + size.y / 2, 0});
    engine::GameObject* hit = session.engine().events().Raycast({centre.x, centre.y});
    // The hit may be another object, such as a label on a button, so its click handler is what
    // must match.
    return hit && engine::EventSystem::ClickHandlerOf(hit) == &control;
}

}  // namespace app

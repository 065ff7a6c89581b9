/*
 * Refits the canvas to the screen, writing the layout only when the scale or size differs.
 */
#include "engine/widgets/canvas.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {

void Canvas::Layout() {
    auto* scaler = gameObject().GetComponent<CanvasScaler>();
    float s = scaler && scaler->scaleFactor > 0 ? scaler->scaleFactor : 1.0f;
    Vec2 screen = engine().screenSize();
    Transform& t = transform();
    t.isRect = true;
    if (t.localScale() == Vec3{s, s, 1} && t.sizeDelta() == Vec2{screen.x / s, screen.y / s}) return;
    t.SetAnchors({0, 0}, {0, 0});
    t.SetPivot({0.5f, 0.5f});
    t.SetLocalScale({s, s, 1});
    t.SetSizeDelta({screen.x / s, screen.y / s});
    // The pivot is central, so the position is half the screen: 800x600 at factor 2 gives size
    // 400x300 at (400, 300).
    t.SetLocalPosition({screen.x / 2, screen.y / 2, 0});
}

}  // namespace engine

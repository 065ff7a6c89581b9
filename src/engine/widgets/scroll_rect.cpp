#include "engine/widgets/scroll_rect.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/widgets/mask.h"

namespace engine {

Transform& ScrollRect::viewportTransform() const { return viewport ? *viewport : transform(); }

void ScrollRect::Awake() {
    // The viewport clips the content.
    GameObject& v = viewportTransform().gameObject();
    if (!v.GetComponent<Mask>()) v.AddComponent<Mask>();
}

void ScrollRect::Drag(Vec2 screenDelta) {
    if (!content) return;
    // Screen pixels to the content parent's local units.
    Transform* parent = content->parent();
    Vec3 d = parent ? parent->worldToLocal().TransformVector({screenDelta.x, screenDelta.y, 0})
                    : Vec3{screenDelta.x, screenDelta.y, 0};
    Vec2 p = content->anchoredPosition();
    if (horizontal) p.x += d.x;
    if (vertical) p.y += d.y;
    content->SetAnchoredPosition(p);
    Clamp();
}

void ScrollRect::Clamp() {
    if (!content) return;
    // Content and viewport edges, both in the content parent's frame.
    Transform& view = viewportTransform();
    Transform* parent = content->parent();
    if (!parent) return;
    Vec2 vs = view.rectSize(), vmin = view.rectMin();
    Vec3 v0 = parent->InverseTransformPoint(view.TransformPoint({vmin.x, vmin.y, 0}));
    Vec3 v1 = parent->InverseTransformPoint(view.TransformPoint({vmin.x + vs.x, vmin.y + vs.y, 0}));
    Vec2 cs = content->rectSize(), cmin = content->rectMin();
    Vec3 cp = content->localPosition();
    float c0x = cp.x + cmin.x, c1x = c0x + cs.x, c0y = cp.y + cmin.y, c1y = c0y + cs.y;
    Vec2 p = content->anchoredPosition();
    auto fit = [](float c0, float c1, float v0, float v1) {
        // Content larger than the view may move until its edges meet the view's; smaller content
        // stays at the view's start (top or left).
        if (c1 - c0 <= v1 - v0) return 0.0f;
        if (c0 > v0) return v0 - c0;
        if (c1 < v1) return v1 - c1;
        return 0.0f;
    };
    if (horizontal) {
        float dx = (c1x - c0x <= v1.x - v0.x) ? (v0.x - c0x) : fit(c0x, c1x, v0.x, v1.x);
        p.x += dx;
    }
    if (vertical) {
        float dy = (c1y - c0y <= v1.y - v0.y) ? (v1.y - c1y) : fit(c0y, c1y, v0.y, v1.y);
        p.y += dy;
    }
    content->SetAnchoredPosition(p);
}

}  // namespace engine

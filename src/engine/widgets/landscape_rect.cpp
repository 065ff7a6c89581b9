/*
 * Swaps an object's rectangle between its landscape fields and a saved portrait shape.
 */
#include "engine/widgets/landscape_rect.h"

#include "engine/game_object.h"

namespace engine {

void LandscapeRect::Apply(bool landscape) {
    Transform& t = transform();
    // Saved on the first landscape call only; saving on a repeated one would overwrite the
    // portrait shape with the landscape one.
    if (landscape && !portrait_) portrait_ = Shape{t.anchorMin(), t.anchorMax(), t.pivot(), t.anchoredPosition(), t.sizeDelta()};
    if (!landscape && !portrait_) return;  // never turned: the scene's own rectangle stands
    const Shape& s = landscape ? Shape{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta} : *portrait_;
    t.SetAnchors(s.anchorMin, s.anchorMax);
    t.SetPivot(s.pivot);
    t.SetAnchoredPosition(s.anchoredPosition);
    t.SetSizeDelta(s.sizeDelta);
}

// Walks the whole subtree without checking for active objects, so hidden ones are already right
// when shown.
void ApplyLandscapeRects(GameObject& root, bool landscape) {
    if (auto* r = root.GetComponent<LandscapeRect>()) r->Apply(landscape);
    for (auto& child : root.children()) ApplyLandscapeRects(*child, landscape);
}

}  // namespace engine

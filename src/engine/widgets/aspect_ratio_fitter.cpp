/*
 * Derives a size from the parent's rectangle and the ratio, then centres the object, comparing
 * before each write.
 */
#include "engine/widgets/aspect_ratio_fitter.h"

#include <algorithm>

#include "engine/game_object.h"

namespace engine {

void AspectRatioFitter::Layout() {
    Transform& t = transform();
    Transform* parent = t.parent();
    // Written as a negation so that a NaN ratio is refused along with zero and negatives.
    if (!t.isRect || !parent || !parent->isRect || !(aspectRatio > 0)) return;
    const Vec2 room = parent->rectSize();
    const float byWidth = room.x / aspectRatio;  // the height that goes with the parent's width
    // With a 200x100 parent and ratio 1, byWidth is 200: enveloping gives 200x200, fitting gives
    // 100x100.
    const bool widthLeads = aspectMode == Mode::EnvelopeParent ? byWidth >= room.y : byWidth <= room.y;
    const Vec2 size = widthLeads ? Vec2{room.x, byWidth} : Vec2{room.y * aspectRatio, room.y};
    if (t.anchorMin() != Vec2{0.5f, 0.5f} || t.anchorMax() != Vec2{0.5f, 0.5f}) t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (t.pivot() != Vec2{0.5f, 0.5f}) t.SetPivot({0.5f, 0.5f});
    if (t.anchoredPosition() != Vec2{0, 0}) t.SetAnchoredPosition({0, 0});
    if (t.sizeDelta() != size) t.SetSizeDelta(size);
}

}  // namespace engine

/*
 * Fits the rectangle to the sprite, or leaves it alone without one.
 */
#include "engine/widgets/image.h"

#include "engine/game_object.h"

namespace engine {

void Image::SetNativeSize() {
    if (!sprite) return;
    Transform& t = transform();
    // Anchors that coincide keep the parent's size out of the result.
    t.SetAnchors(t.anchorMin(), t.anchorMin());
    t.SetSizeDelta({float(sprite->width), float(sprite->height)});
}

}  // namespace engine

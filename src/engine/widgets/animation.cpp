/*
 * Steps a linear alpha fade once per update, leaving the graphic's other colour channels alone.
 */
#include "engine/widgets/animation.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets/graphic.h"

namespace engine {

void Animation::Update() {
    auto* graphic = gameObject().GetComponent<Graphic>();
    if (!graphic || elapsed >= duration) return;
    // Capped, so a long frame cannot carry the alpha past `to`.
    elapsed = std::min(duration, elapsed + float(engine().deltaTime()));
    float k = duration > 0 ? elapsed / duration : 1.0f;
    graphic->color.a = from + (to - from) * k;
}

}  // namespace engine

/*
 * Tests the loaded sprite before moving it in, so a null result never replaces the one on show.
 */
#include "screens/common/picture.h"

#include "engine/engine.h"
#include "engine/widgets/image.h"

namespace Varo {

void ShowPicture(engine::Engine& engine, engine::Image& image, const std::string& path) {
    if (auto sprite = engine.resources().LoadSprite(path)) image.sprite = std::move(sprite);
}

}  // namespace Varo

#pragma once
// A picture (or a plain colour when it has none) filling its rectangle.
#include <memory>

#include "engine/resources.h"
#include "engine/widgets/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    std::shared_ptr<const Sprite> sprite;
    bool preserveAspect = false;

    // Sizes the rectangle to the picture's pixels.
    void SetNativeSize();
};

}  // namespace engine

#pragma once
// Picture files: PNGs through libpng (png_rows.h), the rest through SDL2_image (JPEG, ...). Needs
// no display and no SDL_Init.
#include "platform/image_codec.h"

namespace platform {

class SdlImageCodec : public ImageCodec {
public:
    // A PNG's size comes from its header alone; other formats are decoded to learn it.
    std::optional<std::pair<int, int>> ReadSize(const std::string& file) override;
    std::optional<Pixels> Decode(const std::string& file) override;
};

}  // namespace platform

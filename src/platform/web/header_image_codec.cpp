#include "platform/web/header_image_codec.h"

#include "platform/picture_file_check.h"

namespace platform {

// The same header check as every other decode path: the browser decodes the pixels, but a
// picture the game would refuse (past the side limit, not a PNG or JPEG) is refused here too.
std::optional<std::pair<int, int>> HeaderImageCodec::ReadSize(const std::string& file) {
    const PictureCheck check = ReadPictureHeader(file);
    if (!check.header) return std::nullopt;
    return std::pair<int, int>{check.header->width, check.header->height};
}

}  // namespace platform

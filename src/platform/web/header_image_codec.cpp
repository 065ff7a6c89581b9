#include "platform/web/header_image_codec.h"

#include "platform/png_header.h"

namespace platform {

std::optional<std::pair<int, int>> HeaderImageCodec::ReadSize(const std::string& file) {
    bool isPng = false;
    return ReadPngHeaderSize(file, &isPng);
}

}  // namespace platform

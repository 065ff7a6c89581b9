#pragma once
// Decodes picture files into RGBA pixels.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/picture_file_check.h"

namespace platform {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, rows top to bottom
};

class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    // Only the size, without keeping the pixels (cheap for most formats).
    virtual std::optional<std::pair<int, int>> ReadSize(const std::string& file) = 0;
    virtual std::optional<Pixels> Decode(const std::string& file) = 0;
    // Whether `file` is a picture this codec will take, before anything is decoded: by default
    // its header and the whole file's structure.
    virtual PictureCheck Check(const std::string& file) { return CheckPictureFile(file); }
};

}  // namespace platform

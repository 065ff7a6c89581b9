#pragma once
// Decodes picture files into RGBA pixels.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
};

}  // namespace platform

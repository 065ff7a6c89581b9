#pragma once
// A PNG picture's size read from its header alone, without decoding it.
#include <optional>
#include <string>
#include <utility>

namespace platform {

// The width and height of the PNG `file`; nothing when it cannot be read or its header is
// damaged. `isPng` tells whether the file starts with the PNG signature at all.
std::optional<std::pair<int, int>> ReadPngHeaderSize(const std::string& file, bool* isPng);

}  // namespace platform

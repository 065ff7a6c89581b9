#include "platform/picture_rendition.h"

#include <algorithm>

namespace platform {

std::optional<RenditionName> ParseRenditionName(const std::string& fileName) {
    const auto dot = fileName.rfind('.');
    const std::string stem = fileName.substr(0, dot), extension = dot == std::string::npos ? "" : fileName.substr(dot);
    const auto at = stem.rfind('@');
    // Requiring three characters from the @ on guarantees at least one before the final w, so the
    // width is never empty.
    if (at == std::string::npos || at == 0 || stem.size() < at + 3 || stem.back() != 'w') return std::nullopt;
    std::string width = stem.substr(at + 1, stem.size() - at - 2);
    if (!std::all_of(width.begin(), width.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return RenditionName{stem.substr(0, at) + extension, std::move(width)};
}

}  // namespace platform

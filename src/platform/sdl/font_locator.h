#pragma once
// Finds installed font files by family name through fontconfig, as fc-match does.
#include <optional>
#include <string>

namespace platform {

struct FontFile {
    std::string path;
    int index = 0;  // the face inside a collection (.ttc)
};

// The best installed match for `family`, and whether it really is that family (fontconfig
// always answers with something); nothing when no font at all is installed.
struct FontMatch {
    FontFile file;
    bool exact = false;
};

std::optional<FontMatch> FindFont(const std::string& family);

}  // namespace platform

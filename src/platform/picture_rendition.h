#pragma once
// A smaller copy of a picture, shipped next to it ("splash@720w.png" beside "splash.png"): a
// screen that shows the picture smaller than it is draws the copy, which decodes in a fraction of
// the time and memory of the whole picture.
#include <string>
#include <vector>

namespace platform {

struct PictureRendition {
    std::string file;
    int width = 0, height = 0;
    bool operator==(const PictureRendition&) const = default;
};
using PictureRenditions = std::vector<PictureRendition>;  // narrowest first

}  // namespace platform

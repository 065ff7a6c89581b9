#pragma once
// A smaller copy of a picture, shipped next to it ("splash@720w.png" beside "splash.png"): a
// screen that shows the picture smaller than it is draws the copy, which decodes in a fraction of
// the time and memory of the whole picture.
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct PictureRendition {
    std::string file;
    int width = 0, height = 0;
    bool operator==(const PictureRendition&) const = default;
};
using PictureRenditions = std::vector<PictureRendition>;  // narrowest first

// What a copy's file name says: "NAME@<width>w.EXT" is a copy of "NAME.EXT" that width wide
// (the digits as they stand). Nothing for any other name.
struct RenditionName {
    std::string picture;  // the file name of the picture it copies
    std::string width;
};
std::optional<RenditionName> ParseRenditionName(const std::string& fileName);

}  // namespace platform

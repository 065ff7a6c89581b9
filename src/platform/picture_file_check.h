#pragma once
// What the game knows of a picture file before any decoder touches it: its format and size from
// the header, and whether its structure holds together (a PNG's chunks run whole to their end, a
// JPEG has its frame header and end marker). Every decode path asks this first, on every
// backend, so a header claiming a picture past the side limit never reserves its pixels.
#include <optional>
#include <string>

namespace platform {

struct PictureHeader {
    enum class Format { Png, Jpeg } format;
    int width = 0, height = 0;
};

struct PictureCheck {
    std::optional<PictureHeader> header;  // set when the file may be decoded
    std::string problem;                  // else why not: "an empty file", "not a PNG or JPEG picture", ...
};

// Reads the header only: the format and size, or why the file is no picture the game takes
// (the side limit included).
PictureCheck ReadPictureHeader(const std::string& file);
// The header and the whole file's structure (chunk lengths and checksums, end markers), without
// decoding pixels.
PictureCheck CheckPictureFile(const std::string& file);

}  // namespace platform

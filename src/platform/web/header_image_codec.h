#pragma once
// The web build's picture codec. The browser fetches and decodes the pictures itself; the game's
// file system holds only each picture's header, which is all the engine reads (their sizes).
#include "platform/image_codec.h"

namespace platform {

class HeaderImageCodec : public ImageCodec {
public:
    std::optional<std::pair<int, int>> ReadSize(const std::string& file) override;
    // Pixels are the browser's: never decoded here.
    std::optional<Pixels> Decode(const std::string&) override { return std::nullopt; }
    // The file system holds the header alone: the header is all there is to check here, and the
    // browser reports a picture it cannot decode.
    PictureCheck Check(const std::string& file) override { return ReadPictureHeader(file); }
};

}  // namespace platform

#pragma once
// Decodes a picture file straight into a texture. Most of the game's pictures are palette PNGs,
// one byte a pixel as decoded; they are turned into RGBA a band of rows at a time on the way to
// the texture, so the only full-size RGBA copy is the texture's own (a whole converted picture
// would double what a screen change holds for a moment, and cost the time of clearing it).
#include <string>

#include "platform/sdl/sdl_includes.h"

namespace platform {

struct UploadedPicture {
    SDL_Texture* texture = nullptr;  // blended, linearly filtered; null when the file cannot be drawn
    int width = 0, height = 0;
    bool opaque = false;  // every pixel fully opaque
};

UploadedPicture UploadPicture(SDL_Renderer* renderer, const std::string& file);

}  // namespace platform

#pragma once
// Decodes a picture file straight into a texture. PNGs, nearly all of the game's pictures, are
// read row by row into the texture's own pixel format (png_rows.h); other files are decoded by
// SDL2_image and converted a band of rows at a time. Either way the only full-size copy is the
// texture's own (a whole converted picture would double what a screen change holds for a moment,
// and cost the time of clearing it).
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

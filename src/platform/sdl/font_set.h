#pragma once
// The game's fonts at the pixel sizes texts ask for: WenQuanYi Micro Hei for Chinese and Japanese
// (and most else), DejaVu Sans for Cyrillic and for any character the first one lacks, chosen
// character by character.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/font_locator.h"
#include "platform/sdl/sdl_includes.h"

namespace platform {

class FontSet {
public:
    FontSet();  // finds the font files; opens nothing yet
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool HasFonts() const { return !files_.empty(); }

    // The font that draws `c` at `pixelSize`, or null without fonts.
    TTF_Font* FontFor(char32_t c, int pixelSize);
    float Advance(char32_t c, int pixelSize);
    // Of the first font: lines are spaced and their baselines set by it.
    float LineHeight(int pixelSize);
    int Ascent(int pixelSize);

private:
    struct Sized {
        std::vector<TTF_Font*> fonts;  // one per file, same order
        std::uint64_t lastUse = 0;
    };
    Sized* At(int pixelSize);

    std::vector<FontFile> files_;  // first: the CJK font, then the fallback
    std::map<int, Sized> sizes_;
    std::uint64_t uses_ = 0;
    bool ttfStarted_ = false;
};

}  // namespace platform

#pragma once
// The game's fonts at the pixel sizes texts ask for: WenQuanYi Micro Hei for Chinese and Japanese
// (and most else), DejaVu Sans for Cyrillic and for any character the first one lacks, chosen
// character by character.
#include <string>
#include <vector>

#include "platform/common/font_metrics.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/late_libraries.h"
#include "platform/sdl/sdl_includes.h"

namespace platform {

class FontSet : public FontMetrics {
public:
    FontSet();  // finds the font files; opens nothing yet
    ~FontSet() override;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool HasFonts() const { return !files_.empty(); }

    // The font that draws `c` at `pixelSize`, or null without fonts.
    TTF_Font* FontFor(char32_t c, int pixelSize);
    float Advance(char32_t c, int pixelSize) override;
    const TtfLibrary& ttf() const { return *ttf_; }  // only once a font was given out
    // Of the first font: lines are spaced and their baselines set by it.
    float LineHeight(int pixelSize) override;
    int Ascent(int pixelSize);

private:
    // One face per font file, set to the size asked for: a face opened for every size would hold
    // its own copy of the font's tables (a third of a megabyte a size for the CJK font). Texts are
    // laid out and drawn one at a time, each at one size, and drawn once into a texture, so the
    // size changes seldom.
    const std::vector<TTF_Font*>* At(int pixelSize);

    std::vector<FontFile> files_;  // first: the CJK font, then the fallback
    std::vector<TTF_Font*> fonts_;  // one per file, same order; null where it failed to open
    bool opened_ = false;
    int size_ = 0;  // the faces' pixel size now
    const TtfLibrary* ttf_;  // null: no text library, nothing drawn
    bool ttfStarted_ = false;
};

}  // namespace platform

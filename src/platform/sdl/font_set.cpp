/*
 * Finds up to two font files at construction, then answers glyph and line questions through At,
 * which opens the faces on first use and resizes them afterwards. Without the library, a font file
 * or a successful TTF_Init, FontFor gives null and the metrics fall back to plain values. The
 * faces are shared between sizes, so a font handed out earlier changes size as soon as another
 * size is asked for.
 */
#include "platform/sdl/font_set.h"

#include <algorithm>
#include <cstdio>

#include "platform/sdl/late_libraries.h"

namespace platform {

static bool IsCyrillic(char32_t c) { return c >= 0x0400 && c <= 0x052F; }

FontSet::FontSet() : ttf_(Ttf()) {
    if (!ttf_) {
        std::fprintf(stderr, "text: texts are not drawn: %s\n", SDL_GetError());
        return;
    }
    for (const char* family : {"WenQuanYi Micro Hei", "DejaVu Sans"}) {
        auto match = FindFont(family);
        if (!match) continue;
        if (!match->exact) std::fprintf(stderr, "text: font \"%s\" is not installed, using %s\n", family, match->file.path.c_str());
        // Both families can resolve to the same file and face; it is then kept once, and Cyrillic
        // has no second font to prefer.
        const bool known = std::any_of(files_.begin(), files_.end(), [&](const FontFile& f) { return f.path == match->file.path && f.index == match->file.index; });
        if (!known) files_.push_back(match->file);
    }
    if (files_.empty()) std::fprintf(stderr, "text: no font found, texts are not drawn\n");
    else ttfStarted_ = ttf_->Init() == 0;  // counted: every TTF_Init has its TTF_Quit
}

FontSet::~FontSet() {
    // Faces are closed before Quit, which shuts down the library they rest on.
    for (TTF_Font* font : fonts_)
        if (font) ttf_->CloseFont(font);
    if (ttfStarted_) ttf_->Quit();
}

const std::vector<TTF_Font*>* FontSet::At(int pixelSize) {
    if (!ttfStarted_) return nullptr;
    pixelSize = std::max(1, pixelSize);
    if (!opened_) {
        opened_ = true;
        for (const FontFile& file : files_) {
            TTF_Font* font = ttf_->OpenFontIndex(file.path.c_str(), pixelSize, file.index);
            if (!font) std::fprintf(stderr, "text: cannot open %s: %s\n", file.path.c_str(), SDL_GetError());
            // A failed open is stored as null, keeping this list in step with files_; opened_ is
            // already set, so it is not tried again.
            fonts_.push_back(font);
        }
    } else if (pixelSize != size_) {
        for (TTF_Font* font : fonts_)
            if (font) ttf_->SetFontSize(font, pixelSize);
    }
    size_ = pixelSize;
    return &fonts_;
}

TTF_Font* FontSet::FontFor(char32_t c, int pixelSize) {
    const std::vector<TTF_Font*>* opened = At(pixelSize);
    if (!opened) return nullptr;
    const std::vector<TTF_Font*>& fonts = *opened;
    // Cyrillic reads best in the fallback font, everything else in the first.
    const std::size_t first = IsCyrillic(c) && fonts.size() > 1 ? 1 : 0;
    // Starts at the preferred font and wraps round: with two fonts and first = 1 it tries 1, then
    // (1 + 1) % 2 = 0.
    for (std::size_t k = 0; k < fonts.size(); ++k) {
        TTF_Font* font = fonts[(first + k) % fonts.size()];
        if (font && ttf_->GlyphIsProvided32(font, c)) return font;
    }
    for (TTF_Font* font : fonts)  // nobody has it: the first font's missing-glyph box
        if (font) return font;
    return nullptr;
}

float FontSet::Advance(char32_t c, int pixelSize) {
    TTF_Font* font = FontFor(c, pixelSize);
    int advance = 0;
    if (!font || ttf_->GlyphMetrics32(font, c, nullptr, nullptr, nullptr, nullptr, &advance) != 0) return 0;
    return float(advance);
}

static TTF_Font* FirstFont(const std::vector<TTF_Font*>& fonts) {
    for (TTF_Font* font : fonts)
        if (font) return font;
    return nullptr;
}

float FontSet::LineHeight(int pixelSize) {
    const std::vector<TTF_Font*>* opened = At(pixelSize);
    TTF_Font* font = opened ? FirstFont(*opened) : nullptr;
    // Without a usable font a line counts as high as the pixel size, so layout still gets a
    // height.
    return font ? float(ttf_->FontLineSkip(font)) : float(pixelSize);
}

int FontSet::Ascent(int pixelSize) {
    const std::vector<TTF_Font*>* opened = At(pixelSize);
    TTF_Font* font = opened ? FirstFont(*opened) : nullptr;
    return font ? ttf_->FontAscent(font) : pixelSize;
}

}  // namespace platform

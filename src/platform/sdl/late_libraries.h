#pragma once
// The picture and text libraries, SDL2_image, SDL2_ttf and fontconfig, opened at run time rather
// than linked. With FreeType, HarfBuzz, GLib and the codecs of SDL2_image they are two dozen
// libraries, which linked would cost every start milliseconds before the game's first line runs,
// and the splash needs none of them (PNGs are read by libpng, png_rows.h). The window starts
// opening them on a thread of their own once its first frame is up; whoever needs one first
// waits for them (or opens them then), except the window's texts, which are left out until they
// are open and drawn when they arrive.
#include <fontconfig/fontconfig.h>

#include <functional>
#include <string>

#include "platform/sdl/sdl_includes.h"

namespace platform {

// Tables of the functions the game calls, typed by the libraries' own declarations.
struct ImageLibrary {
    decltype(&IMG_Load) Load;
    decltype(&IMG_SavePNG_RW) SavePNG_RW;
};

struct TtfLibrary {
    decltype(&TTF_Init) Init;
    decltype(&TTF_Quit) Quit;
    decltype(&TTF_OpenFontIndex) OpenFontIndex;
    decltype(&TTF_CloseFont) CloseFont;
    decltype(&TTF_SetFontSize) SetFontSize;
    decltype(&TTF_FontAscent) FontAscent;
    decltype(&TTF_FontLineSkip) FontLineSkip;
    decltype(&TTF_FontFaceFamilyName) FontFaceFamilyName;
    decltype(&TTF_GlyphIsProvided32) GlyphIsProvided32;
    decltype(&TTF_GlyphMetrics32) GlyphMetrics32;
    decltype(&TTF_RenderGlyph32_Blended) RenderGlyph32_Blended;
};

// The few fontconfig calls that find a font file by family name (font_locator.h).
struct FontconfigLibrary {
    decltype(&FcInitLoadConfigAndFonts) InitLoadConfigAndFonts;
    decltype(&FcConfigDestroy) ConfigDestroy;
    decltype(&FcPatternCreate) PatternCreate;
    decltype(&FcPatternDestroy) PatternDestroy;
    decltype(&FcPatternAddString) PatternAddString;
    decltype(&FcConfigSubstitute) ConfigSubstitute;
    decltype(&FcDefaultSubstitute) DefaultSubstitute;
    decltype(&FcFontMatch) FontMatch;
    decltype(&FcPatternGetString) PatternGetString;
    decltype(&FcPatternGetInteger) PatternGetInteger;
};

// Starts opening them on a thread of their own, once.
void StartLoadingLateLibraries();
// Whether they are open (or failed to open) already, so that asking for one does not wait.
bool LateLibrariesLoaded();
// Runs `loaded` once they are: at once on this thread when they are already, else on the loading
// thread as soon as they are. Does not start the loading.
void WhenLateLibrariesLoaded(std::function<void()> loaded);

// Each waits for the loading (starting it if nobody has). Null when the library cannot be opened,
// with SDL_GetError saying why.
const ImageLibrary* Images();
const TtfLibrary* Ttf();
const FontconfigLibrary* Fontconfig();

// A picture file decoded by SDL2_image, and a surface written as a PNG by it: null / false when
// the file (or the library) fails, with SDL_GetError saying why.
SDL_Surface* LoadPictureFile(const std::string& file);
bool SavePngFile(SDL_Surface* surface, const std::string& file);

}  // namespace platform

/*
 * Asks fontconfig for the closest installed font to a family name and copies its path and face
 * index out. The configuration is loaded and destroyed within each call, so nothing of
 * fontconfig's is kept between calls.
 */
#include "platform/sdl/font_locator.h"

#include <strings.h>

#include "platform/sdl/late_libraries.h"

namespace platform {

std::optional<FontMatch> FindFont(const std::string& family) {
    const FontconfigLibrary* fc = Fontconfig();
    if (!fc) return std::nullopt;
    FcConfig* config = fc->InitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<FontMatch> found;
    FcPattern* pattern = fc->PatternCreate();
    fc->PatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Both substitutions must come before FontMatch, which expects a pattern already completed by
    // the configuration's rules and the defaults.
    fc->ConfigSubstitute(config, pattern, FcMatchPattern);
    fc->DefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = fc->FontMatch(config, pattern, &result)) {
        FcChar8* path = nullptr;
        if (fc->PatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
            FontMatch m;
            // The path belongs to the match pattern, so it is copied before that pattern is
            // destroyed.
            m.file.path = reinterpret_cast<const char*>(path);
            // The index stays 0 when the match carries none.
            fc->PatternGetInteger(match, FC_INDEX, 0, &m.file.index);
            // A font can carry several family names (translations): any of them counts.
            FcChar8* name = nullptr;
            for (int i = 0; fc->PatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
                if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) m.exact = true;
            found = m;
        }
        fc->PatternDestroy(match);
    }
    fc->PatternDestroy(pattern);
    fc->ConfigDestroy(config);
    return found;
}

}  // namespace platform

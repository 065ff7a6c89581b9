#include "platform/locale_language.h"

#include <cctype>

namespace platform {

std::string LanguageFromLocale(std::string_view locale) {
    // Lower case with '-' for '_', so that both spellings and any case compare alike.
    std::string l;
    for (char c : locale) l += c == '_' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
    auto starts = [&](std::string_view p) { return l.rfind(p, 0) == 0; };
    if (starts("zh-tw") || starts("zh-hk") || starts("zh-mo") || starts("zh-hant")) return "ChineseTraditional";
    if (starts("zh")) return "ChineseSimplified";
    if (starts("ja")) return "Japanese";
    if (starts("ru")) return "Russian";
    return "English";
}

}  // namespace platform

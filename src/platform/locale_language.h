#pragma once
// The system language the game is told, from a locale as the machine names it: a POSIX locale
// from the environment ("zh_TW.UTF-8", "ru_RU") or a browser's language tag ("zh-Hant-HK",
// "ja-JP"). One rule for the window and the page alike.
#include <string>
#include <string_view>

namespace platform {

// "ChineseTraditional", "ChineseSimplified", "Japanese", "Russian", else "English".
std::string LanguageFromLocale(std::string_view locale);

}  // namespace platform

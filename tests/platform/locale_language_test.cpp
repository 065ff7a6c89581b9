// The window's environment and the page's browser name their locales differently; both must
// reach the same language table.
#include "platform/locale_language.h"

#include <gtest/gtest.h>

namespace {

TEST(LocaleLanguage, PosixLocalesAndBrowserTagsGiveTheSameLanguage) {
    // A script subtag outweighs the region: zh-Hant-CN is Traditional and zh-Hans-TW is
    // Simplified. Letter case does not matter (zh-hk, JA), a bare zh means Simplified, and in the
    // list zh_TW:en the first entry decides. German, the C locale and an empty string all end at
    // English.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_TW.UTF-8", "ChineseTraditional"}, {"zh-TW", "ChineseTraditional"}, {"zh-hk", "ChineseTraditional"},
        {"zh_MO", "ChineseTraditional"},       {"zh-Hant", "ChineseTraditional"}, {"zh-Hant-CN", "ChineseTraditional"},
        {"zh_CN.UTF-8", "ChineseSimplified"},  {"zh-Hans-TW", "ChineseSimplified"}, {"zh", "ChineseSimplified"},
        {"ja_JP", "Japanese"},                 {"JA", "Japanese"},                 {"ru-RU", "Russian"},
        {"en_GB.UTF-8", "English"},            {"de-DE", "English"},               {"C", "English"},
        {"", "English"},                       {"zh_TW:en", "ChineseTraditional"},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(platform::LanguageFromLocale(locale), language) << locale;
}

}  // namespace

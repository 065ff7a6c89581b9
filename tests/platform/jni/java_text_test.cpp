#include "platform/jni/java_text.h"

#include <gtest/gtest.h>

using platform::Utf16FromUtf8;
using platform::Utf8FromUtf16;

TEST(JavaText, WellFormedTextRoundTrips) {
    const std::pair<std::string, std::u16string> cases[] = {
        {"", u""},
        {"ad banner", u"ad banner"},
        {"再次按下返回退出!", u"再次按下返回退出!"},
        {"é€😀", u"\u00E9\u20AC\U0001F600"},  // two, three and four bytes; the emoji is a surrogate pair
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    };
    for (const auto& [utf8, utf16] : cases) {
        SCOPED_TRACE(utf8);
        EXPECT_EQ(Utf16FromUtf8(utf8), utf16);
        EXPECT_EQ(Utf8FromUtf16(utf16), utf8);
    }
}

TEST(JavaText, MalformedUtf8BecomesReplacementCharacters) {
    const std::pair<std::string, std::u16string> cases[] = {
        {"a\x80z", u"a\uFFFDz"},                // stray continuation byte
        {"a\xE5\x86z", u"a\uFFFDz"},            // cut-off sequence: the next character survives
        {"\xE5\x86", u"\uFFFD"},                // cut off at the end
        {"\xC0\xAF", u"\uFFFD"},                // overlong '/'
        {"\xED\xA0\x80", u"\uFFFD"},            // a surrogate spelled in UTF-8 (modified UTF-8)
        {"\xF4\x90\x80\x80", u"\uFFFD"},        // beyond U+10FFFF
        {"\xFF", u"\uFFFD"},
    };
    for (const auto& [utf8, utf16] : cases) {
        SCOPED_TRACE(testing::PrintToString(utf8));
        EXPECT_EQ(Utf16FromUtf8(utf8), utf16);
    }
}

TEST(JavaText, UnpairedSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(Utf8FromUtf16(u"a\xD83D"), "a\uFFFD");
    EXPECT_EQ(Utf8FromUtf16(std::u16string{0xDE00, u'b'}), "\uFFFDb");
    EXPECT_EQ(Utf8FromUtf16(std::u16string{0xD83D, 0xD83D, 0xDE00}), "\uFFFD😀");
}

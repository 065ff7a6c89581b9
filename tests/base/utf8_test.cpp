// The one UTF-8 module: what the renderer draws, what Java is handed, where error lines and the
// author's labels are cut, and how much of a long text the screens lay out.
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8, DecodesAndReplacesEachBrokenSequenceOnce) {
    struct Case {
        const char* bytes;
        std::u32string points;
    };
    const Case cases[] = {
        {"a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", {U'a', 0xE9, 0x4E2D, 0x1F600}},
        {"\x80" "a", {0xFFFD, U'a'}},                 // stray continuation
        {"\xC0\xAF" "b", {0xFFFD, U'b'}},             // overlong '/'
        {"\xED\xA0\x80", {0xFFFD}},                   // a surrogate
        {"\xE4\xB8" "c", {0xFFFD, U'c'}},             // cut short: the next character is kept
        {"\xF4\x90\x80\x80", {0xFFFD}},               // past U+10FFFF
        {"\xFF\xFE" "d", {0xFFFD, 0xFFFD, U'd'}},     // bytes that start nothing
        {"\xF0\x9F\x98", {0xFFFD}},                   // the text ends inside a character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::Decode(c.bytes), c.points) << c.bytes;
        std::string again;
        for (char32_t p : c.points) utf8::Append(again, p);
        EXPECT_EQ(utf8::Decode(again), c.points) << "encoded again: " << c.bytes;
    }
}

TEST(Utf8, SequenceLengthTakesWellFormedSequencesOnly) {
    struct Case {
        std::string bytes;
        std::size_t length;
    };
    const Case cases[] = {
        {"a", 1},           {"\xC3\xA9", 2},         {"\xE4\xB8\xAD", 3}, {"\xF0\x9F\x98\x80", 4},
        {"\xC0\xAF", 0},    {"\xE0\x80\xAF", 0},     {"\xED\xA0\x80", 0}, {"\xF4\x90\x80\x80", 0},
        {"\xE4\xB8", 0},    {"\x80", 0},             {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8::SequenceLength(c.bytes.data(), c.bytes.data() + c.bytes.size()), c.length) << c.bytes;
}

TEST(Utf8, CutsBetweenCharactersAtMostTheBytesAskedFor) {
    const std::string text = "ab\xE4\xB8\xAD\xF0\x9F\x98\x80";  // a, b, a 3-byte and a 4-byte character
    EXPECT_EQ(utf8::CutBetweenCharacters(text, 100), text);
    EXPECT_EQ(utf8::CutBetweenCharacters(text, text.size()), text);
    EXPECT_EQ(utf8::CutBetweenCharacters(text, 2), "ab");
    EXPECT_EQ(utf8::CutBetweenCharacters(text, 3), "ab");  // not inside the 3-byte character
    EXPECT_EQ(utf8::CutBetweenCharacters(text, 4), "ab");
    EXPECT_EQ(utf8::CutBetweenCharacters(text, 5), "ab\xE4\xB8\xAD");
    EXPECT_EQ(utf8::CutBetweenCharacters(text, 8), "ab\xE4\xB8\xAD");
    EXPECT_EQ(utf8::CutBetweenCharacters(text, 0), "");
}

TEST(Utf8, TheShownPrefixHoldsTheFirstCharactersWhole) {
    const std::string text = "\xE4\xB8\xAD" "a\xF0\x9F\x98\x80" "b";  // 4 characters in 9 bytes
    EXPECT_EQ(utf8::Characters(text), 4u);
    EXPECT_EQ(utf8::ShownPrefix(text, 4), text);
    EXPECT_EQ(utf8::ShownPrefix(text, 3), "\xE4\xB8\xAD" "a\xF0\x9F\x98\x80");
    EXPECT_EQ(utf8::ShownPrefix(text, 1), "\xE4\xB8\xAD");
    EXPECT_EQ(utf8::ShownPrefix(text, 0), "");
    // A stray continuation byte starts no character: it stays with the one before it.
    EXPECT_EQ(utf8::Characters("a\x80" "b"), 2u);
    EXPECT_EQ(utf8::ShownPrefix("a\x80" "b", 1), "a\x80");
}

}  // namespace

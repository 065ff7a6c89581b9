#pragma once
// UTF-8, the one place the game reads it: the length of a well-formed sequence (as JSON readers
// and error messages check it), code points with U+FFFD for what is broken, where a text may be
// cut, and how much of a text is shown.
#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// The bytes of the well-formed UTF-8 sequence starting at p (1 for ASCII), or 0: RFC 3629 allows
// no overlong forms, no surrogates and no code points past U+10FFFF.
inline std::size_t SequenceLength(const char* p, const char* end) {
    auto at = [&](std::size_t k) { return p + k < end ? static_cast<unsigned char>(p[k]) : 0u; };
    const unsigned c = at(0);
    if (p >= end) return 0;
    if (c < 0x80) return 1;
    const std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (n == 0 || std::size_t(end - p) < n) return 0;
    const unsigned lo = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
    const unsigned hi = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
    if (at(1) < lo || at(1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if ((at(k) & 0xC0) != 0x80) return 0;
    return n;
}

// The code point at text[i], moving i past it. A broken sequence (a stray byte, an overlong form,
// a surrogate, a value past U+10FFFF, an ending cut off) is one U+FFFD, and reading resumes at
// the first byte that does not continue it, so no good character around it is lost.
char32_t DecodeAt(std::string_view text, std::size_t& i);
std::u32string Decode(std::string_view text);

// Appends the UTF-8 form of a code point (one that is not a surrogate and at most U+10FFFF).
void Append(std::string& out, char32_t cp);

// Whether a byte starts a character (any byte but a continuation byte): what the shown-text
// limit counts.
inline bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The characters of a text, counted by the bytes that start one.
std::size_t Characters(std::string_view text);

// The longest start of `text` of at most `bytes` bytes that ends between characters.
std::string_view CutBetweenCharacters(std::string_view text, std::size_t bytes);

// The start of `text` holding its first `characters` characters: the part a screen shows.
std::string_view ShownPrefix(std::string_view text, std::size_t characters);

}  // namespace utf8

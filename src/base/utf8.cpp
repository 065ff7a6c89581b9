/*
 * Decodes, encodes, counts and cuts UTF-8 text. DecodeAt holds the validation and Decode loops
 * over it, while the counting and cutting functions look only at which bytes start a character. On
 * broken text the two can disagree: a stray continuation byte decodes to one U+FFFD but adds
 * nothing to Characters.
 */
#include "base/utf8.h"

namespace utf8 {

char32_t DecodeAt(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0, min = 0;
    if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; min = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; min = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; min = 0x10000; }
    else return 0xFFFD;
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;  // resume at this byte
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    // The bytes C0 80 give 0, below the 0x80 that two bytes must reach, so this overlong form
    // becomes one U+FFFD.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is room enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out.push_back(DecodeAt(text, i));
    return out;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::size_t Characters(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) n += StartsCharacter(c);
    return n;
}

std::string_view CutBetweenCharacters(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // text[cut] is the first byte left out. With characters of 1, 2 and 3 bytes and a limit of 4,
    // cut steps back from 4 to 3.
    std::size_t cut = bytes;
    while (cut > 0 && !StartsCharacter(text[cut])) --cut;
    return text.substr(0, cut);
}

std::string_view ShownPrefix(std::string_view text, std::size_t characters) {
    // No text has more characters than bytes, so this one needs no scan.
    if (text.size() <= characters) return text;
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (StartsCharacter(text[i]) && ++seen > characters) return text.substr(0, i);
    return text;
}

}  // namespace utf8

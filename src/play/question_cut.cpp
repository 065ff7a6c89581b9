#include "play/question_cut.h"

#include <cmath>
#include <string>

#include "base/utf8.h"

namespace Varo {
namespace {

constexpr char32_t kEllipsis = U'\u2026';
// In ems, at least what the game's fonts take: lines as tall as the window's fonts make them
// (whole pixels) and the page's (1.2 em); letters, by their kind, as wide as the wider of their
// kind in the sans-serif faces of Latin and Cyrillic text.
constexpr float kLineHeight = 1.22f;
constexpr float kNarrow = 0.42f, kLetter = 0.66f, kCapital = 0.78f, kWide = 0.98f, kSpace = 0.34f, kFullWidth = 1.0f;
// The part of the width reckoned on: room for a line that kinsoku rules push a character off.
constexpr float kWidthUsed = 0.96f;

bool FullWidth(char32_t c) {
    // Dashes, quotes and the ellipsis too: the Chinese and Japanese faces draw them an em wide.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2010 && c <= 0x206F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
}

bool Space(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\u3000'; }

bool In(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

float Advance(char32_t c) {
    if (FullWidth(c)) return kFullWidth;
    if (Space(c)) return kSpace;
    if (In(U"mwMW@%\u0416\u0428\u0429\u042E\u042B\u0424\u0436\u0448\u0449\u044E\u044B\u0444", c)) return kWide;  // m, w; Ж Ш Щ Ю Ы Ф
    if (In(U"ijlftr.,:;'!|()[]-\"", c)) return kNarrow;
    if ((c >= U'A' && c <= U'Z') || (c >= 0x0410 && c <= 0x042F) || (c >= U'0' && c <= U'9')) return kCapital;
    return kLetter;
}

// Whether the first `count` characters of `text`, and the ellipsis after them if `ellipsis`, take
// at most `room` lines at a width of `width` ems, broken after spaces and around full-width
// characters; a word longer than a line is broken between its letters. It stops at the line past
// the room, so that a question of any length costs no more than what the band shows of it.
bool FitsIn(const std::u32string& text, std::size_t count, bool ellipsis, float width, int room) {
    auto at = [&](std::size_t k) { return k < count ? text[k] : kEllipsis; };
    const std::size_t end = count + (ellipsis ? 1 : 0);
    int lines = 1;
    float x = 0;
    auto next_line = [&] { return ++lines <= room; };
    std::size_t i = 0;
    while (i < end) {
        const char32_t c = at(i);
        if (c == U'\n') {
            if (!next_line()) return false;
            x = 0, ++i;
            continue;
        }
        if (Space(c)) {
            x += Advance(c), ++i;  // a space at a line's end hangs past it
            continue;
        }
        std::size_t wordEnd = i + 1;
        if (!FullWidth(c))
            while (wordEnd < end && !Space(at(wordEnd)) && !FullWidth(at(wordEnd))) ++wordEnd;
        float word = 0;
        for (std::size_t k = i; k < wordEnd && word <= width; ++k) word += Advance(at(k));
        if (x > 0 && x + word > width) {
            if (!next_line()) return false;
            x = 0;
        }
        for (; i < wordEnd; ++i) {
            if (x > 0 && x + Advance(at(i)) > width) {
                if (!next_line()) return false;
                x = 0;
            }
            x += Advance(at(i));
        }
    }
    return room >= 1;
}

}  // namespace

std::string CutToFit(std::string_view text, float width, float height, float fontSize) {
    if (text.empty() || fontSize <= 0) return std::string(text);
    const float ems = width * kWidthUsed / fontSize;
    const int room = int(std::floor(height / (fontSize * kLineHeight)));
    const std::u32string chars = utf8::Decode(text);
    if (FitsIn(chars, chars.size(), false, ems, room)) return std::string(text);
    // The longest start that fits with the ellipsis (a longer start never takes fewer lines).
    std::size_t fits = 0, fails = chars.size();
    while (fails - fits > 1) {
        const std::size_t mid = fits + (fails - fits) / 2;
        (FitsIn(chars, mid, true, ems, room) ? fits : fails) = mid;
    }
    while (fits > 0 && Space(chars[fits - 1])) --fits;  // no space before the ellipsis
    std::string out(utf8::ShownPrefix(text, fits));
    utf8::Append(out, kEllipsis);
    return out;  // with no room for a character the ellipsis alone says there is more
}

}  // namespace Varo

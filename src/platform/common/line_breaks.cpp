#include "platform/common/line_breaks.h"

#include <algorithm>
#include <iterator>

namespace platform {

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF)     // radicals
        || (c >= 0x3000 && c <= 0x30FF)     // CJK punctuation, hiragana, katakana
        || (c >= 0x3100 && c <= 0x312F)     // bopomofo
        || (c >= 0x3190 && c <= 0x4DBF)     // kanbun ... extension A
        || (c >= 0x4E00 && c <= 0x9FFF)     // unified ideographs
        || (c >= 0xF900 && c <= 0xFAFF)     // compatibility ideographs
        || (c >= 0xFE30 && c <= 0xFE4F)     // compatibility forms
        || (c >= 0xFF00 && c <= 0xFFEF)     // full- and half-width forms
        || (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Characters that join their neighbours: no break on either side.
static bool IsGlue(char32_t c) { return c == 0x00A0 || c == 0x2007 || c == 0x202F || c == 0x2060 || c == 0xFEFF; }

// Kept off the start of a line (closing marks, small kana, iteration marks).
static bool IsNoStart(char32_t c) {
    static constexpr char32_t kSorted[] = {
        U'!', U'%', U')', U',', U'.', U':', U';', U'?', U']', U'}',
        0x2019, 0x201D, 0x2025, 0x2026, 0x2030,
        0x3001, 0x3002, 0x3005, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017, 0x3019, 0x301F,
        0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E,
        0x309D, 0x309E, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7,
        0x30EE, 0x30F5, 0x30F6, 0x30FB, 0x30FC, 0x30FD, 0x30FE,
        0xFF01, 0xFF05, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D, 0xFF60, 0xFF61, 0xFF63, 0xFF64,
    };
    return std::binary_search(std::begin(kSorted), std::end(kSorted), c);
}

// Kept off the end of a line (opening marks).
static bool IsNoEnd(char32_t c) {
    static constexpr char32_t kSorted[] = {
        U'(', U'[', U'{', 0x2018, 0x201C,
        0x3008, 0x300A, 0x300C, 0x300E, 0x3010, 0x3014, 0x3016, 0x3018, 0x301D,
        0xFF08, 0xFF3B, 0xFF5B, 0xFF5F, 0xFF62,
    };
    return std::binary_search(std::begin(kSorted), std::end(kSorted), c);
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (before == 0x200B) return true;  // zero-width space: a break opportunity and nothing else
    if (IsGlue(before) || IsGlue(after)) return false;
    if (IsBreakingSpace(after)) return false;  // spaces stay at the end of the line they follow
    if (IsBreakingSpace(before)) return true;
    if (!IsCjk(before) && !IsCjk(after)) return false;
    return !IsNoStart(after) && !IsNoEnd(before);
}

}  // namespace platform

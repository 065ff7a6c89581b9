#pragma once
// The length of one well-formed UTF-8 sequence, as JSON readers and error messages check it.
#include <cstddef>

namespace engine {

// The bytes of the well-formed UTF-8 sequence starting at p (1 for ASCII), or 0: RFC 3629 allows
// no overlong forms, no surrogates and no code points past U+10FFFF.
inline std::size_t Utf8SequenceLength(const char* p, const char* end) {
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

}  // namespace engine

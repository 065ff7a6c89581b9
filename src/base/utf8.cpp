#include "base/utf8.h"

namespace platform {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0, min = 0;
        if (lead < 0x80) { out.push_back(lead); ++i; continue; }
        if ((lead & 0xE0) == 0xC0) { length = 2; cp = lead & 0x1F; min = 0x80; }
        else if ((lead & 0xF0) == 0xE0) { length = 3; cp = lead & 0x0F; min = 0x800; }
        else if ((lead & 0xF8) == 0xF0) { length = 4; cp = lead & 0x07; min = 0x10000; }
        else { out.push_back(0xFFFD); ++i; continue; }
        int taken = 1;
        while (taken < length && i + std::size_t(taken) < n && (static_cast<unsigned char>(text[i + std::size_t(taken)]) & 0xC0) == 0x80) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + std::size_t(taken)]) & 0x3F);
            ++taken;
        }
        i += std::size_t(taken);
        const bool complete = taken == length;
        if (!complete || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) out.push_back(0xFFFD);
        else out.push_back(cp);
    }
    return out;
}

}  // namespace platform

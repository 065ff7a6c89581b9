/*
 * Builds a one-line report about a stored value, with its key escaped so that odd bytes cannot
 * break the line.
 */
#include "platform/stored_value_lines.h"

#include "base/utf8.h"

namespace platform {

std::string PrintableKey(const std::string& key) {
    std::string out;
    const char* end = key.data() + key.size();
    for (const char* p = key.data(); p < end;) {
        std::size_t n = utf8::SequenceLength(p, end);
        // Only one byte is escaped before the scan resumes, so good text after a bad byte
        // survives. A newline, 0x0a, has halves 0 and 10 and comes out as \x0a.
        if (n == 0 || (n == 1 && static_cast<unsigned char>(*p) < 0x20)) {
            static const char* hex = "0123456789abcdef";
            unsigned char c = static_cast<unsigned char>(*p);
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
            ++p;
        } else {
            out.append(p, n);
            p += n;
        }
    }
    return out;
}

std::string ReadsAsAbsent(const std::string& key, const std::string& problem) {
    return "\"" + PrintableKey(key) + "\" " + problem + "; it reads as absent";
}

}  // namespace platform

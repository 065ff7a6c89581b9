/*
 * Reads the first 24 bytes of a file and takes the picture's size from them, reporting separately
 * whether the PNG signature was there.
 */
#include "platform/png_header.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace platform {

// A PNG starts with its signature and then the IHDR chunk: length, "IHDR", width, height (big endian).
std::optional<std::pair<int, int>> ReadPngHeaderSize(const std::string& file, bool* isPng) {
    *isPng = false;
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return std::nullopt;
    // Signature 8, chunk length 4, "IHDR" 4, width 4 and height 4 bytes make 24, which puts the
    // width at offset 16 and the height at 20.
    unsigned char head[24];
    const std::size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (got < 8 || std::memcmp(head, kSignature, 8) != 0) return std::nullopt;
    *isPng = true;
    if (got < sizeof head || std::memcmp(head + 12, "IHDR", 4) != 0) return std::nullopt;
    auto be32 = [](const unsigned char* p) { return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]); };
    const std::uint32_t w = be32(head + 16), h = be32(head + 20);
    // Larger values would not fit the int pair returned below.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return std::pair<int, int>{int(w), int(h)};
}

}  // namespace platform

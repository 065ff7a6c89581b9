/*
 * Moves a whole file in binary mode, so no newline translation alters the bytes, and folds each
 * stdio failure into one bool.
 */
#include "base/file_bytes.h"

#include <cstdio>

namespace base {

bool ReadFileBytes(const std::filesystem::path& file, std::string& text) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return false;
    text.clear();
    char chunk[16384];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) text.append(chunk, n);
    // fread returns 0 at the end and on an error alike; ferror tells which.
    const bool read = !std::ferror(in);
    std::fclose(in);
    return read;
}

bool WriteFileBytes(const std::filesystem::path& file, const std::string& text, bool append) {
    std::FILE* out = std::fopen(file.c_str(), append ? "ab" : "wb");
    if (!out) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // fclose flushes what is still buffered, so it is called even after a short write.
    return std::fclose(out) == 0 && written;
}

}  // namespace base

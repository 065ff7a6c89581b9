/*
 * Walks a folder for dead links and special files, and separately judges a sound file by its first
 * twelve bytes alone, without decoding it.
 */
#include "check/passed_over_files.h"

#include <sys/stat.h>

#include <fstream>
#include <string_view>

namespace check {

std::vector<engine::Problem> UnreadableEntries(const std::filesystem::path& folder) {
    std::vector<engine::Problem> problems;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        struct stat info {};
        // lstat describes the link itself, where stat would describe its target; an entry it
        // cannot examine is skipped.
        if (::lstat(it->path().c_str(), &info) != 0) continue;
        const std::string shown = it->path().lexically_relative(folder).string();
        if (S_ISLNK(info.st_mode)) {
            // stat follows the link, and fails on a loop or a missing target.
            if (::stat(it->path().c_str(), &info) != 0) problems.push_back({shown, "", "a link that leads nowhere (a loop, or to nothing); the game passes it over"});
        } else if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
            problems.push_back({shown, "", "not a plain file (a FIFO, a device or a socket); the game passes it over"});
        }
    }
    return problems;
}

std::optional<std::string> SoundProblem(const std::filesystem::path& file) {
    char head[12] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(head, sizeof head);
    // A short file yields fewer bytes, so each test below first checks that the bytes it needs
    // were read.
    const std::size_t got = std::size_t(in.gcount());
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(head[i]); };
    const bool ogg = got >= 4 && std::string_view(head, 4) == "OggS";
    const bool wav = got >= 12 && std::string_view(head, 4) == "RIFF" && std::string_view(head + 8, 4) == "WAVE";
    // Without an ID3 tag, an MP3 frame opens with eleven set bits: FF FB passes, since FB & E0 is
    // E0.
    const bool mp3 = got >= 3 && (std::string_view(head, 3) == "ID3" || (b(0) == 0xFF && (b(1) & 0xE0) == 0xE0));
    if (ogg || wav || mp3) return std::nullopt;
    return got == 0 ? "an empty sound" : "not a sound: no Ogg, WAV or MP3 header";
}

}  // namespace check

// Picture files as the game meets them: the header and structure check every decode path asks
// first, then PNG rows. Any bytes give either no picture or a picture within the side limit whose
// rows read or fail cleanly (libpng's errors come back through longjmp), and the check never
// passes what PngRows finds past the limit.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/content_limits.h"
#include "platform/picture_file_check.h"
#include "platform/sdl/png_rows.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = "/tmp/pinpoint-fuzz-png-" + std::to_string(getpid()) + ".png";
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    constexpr int kSide = platform::limits::kPictureSide;
    for (const platform::PictureCheck& check : {platform::ReadPictureHeader(file), platform::CheckPictureFile(file)}) {
        if (check.header && (check.header->width <= 0 || check.header->height <= 0 || check.header->width > kSide || check.header->height > kSide))
            std::abort();
        if (!check.header && check.problem.empty()) std::abort();  // every refusal says why
    }
    for (auto order : {platform::PngRows::Order::Rgba, platform::PngRows::Order::Bgra}) {
        auto rows = platform::PngRows::Open(file, order);
        if (!rows) continue;
        if (rows->width() <= 0 || rows->height() <= 0 || rows->width() > kSide || rows->height() > kSide) std::abort();
        if (std::size_t(rows->width()) * std::size_t(rows->height()) > (std::size_t(1) << 22)) continue;  // too big to bother
        std::vector<std::uint8_t> pixels(std::size_t(rows->width()) * 4 * std::size_t(rows->height()));
        const int half = rows->height() / 2;
        if (rows->Read(pixels.data(), rows->width() * 4, half))
            rows->Read(pixels.data() + std::size_t(half) * std::size_t(rows->width()) * 4, rows->width() * 4, rows->height() - half);
    }
    return 0;
}

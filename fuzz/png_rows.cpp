// PNG files read row by row: any bytes give either no picture or a picture of sensible size whose
// rows read or fail cleanly (libpng's errors come back through longjmp).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/png_rows.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = "/tmp/pinpoint-fuzz-png-" + std::to_string(getpid()) + ".png";
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    for (auto order : {platform::PngRows::Order::Rgba, platform::PngRows::Order::Bgra}) {
        auto rows = platform::PngRows::Open(file, order);
        if (!rows) continue;
        if (rows->width() <= 0 || rows->height() <= 0 || rows->width() > 16384 || rows->height() > 16384) std::abort();
        if (std::size_t(rows->width()) * std::size_t(rows->height()) > (std::size_t(1) << 22)) continue;  // too big to bother
        std::vector<std::uint8_t> pixels(std::size_t(rows->width()) * 4 * std::size_t(rows->height()));
        const int half = rows->height() / 2;
        if (rows->Read(pixels.data(), rows->width() * 4, half))
            rows->Read(pixels.data() + std::size_t(half) * std::size_t(rows->width()) * 4, rows->width() * 4, rows->height() - half);
    }
    return 0;
}

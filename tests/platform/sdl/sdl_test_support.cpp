/*
 * Makes the fixtures the SDL tests read, in folders that vanish afterwards, and inspects decoded
 * pixels. Pictures are built from a colour function and saved through SDL, and sounds are written
 * byte by byte as WAV. The ink helpers compare pixels with a background colour through At and
 * Near, with no slack at all.
 */
#include "platform/sdl/sdl_test_support.h"

#include "platform/sdl/late_libraries.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace sdltest {

TempDir::TempDir() {
    static int count = 0;
    // The process id keeps test programs running side by side apart, and the counter separates
    // folders within one process. Ids are reused by the system, so a leftover folder of the same
    // name is removed first.
    path_ = std::filesystem::temp_directory_path() / ("pinpoint-sdl-test-" + std::to_string(getpid()) + "-" + std::to_string(++count));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::filesystem::remove_all(path_, ignored);
}

void WritePng(const std::string& file, int width, int height, const std::function<Rgba8(int x, int y)>& colour) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba8 c = colour(x, y);
            // Rows are found by the surface's pitch, which may be more than width * 4. RGBA32
            // means bytes in R, G, B, A order on any machine, so the array can be copied as it is.
            std::copy(c.begin(), c.end(), static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4);
        }
    ASSERT_TRUE(platform::SavePngFile(surface, file)) << SDL_GetError();
    SDL_FreeSurface(surface);
}

void WriteWav(const std::string& file, int samples) {
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t rate = 22050, bytes = std::uint32_t(samples) * 2;
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 is 36, plus the data.
    // For 22050 samples that is 36 + 44100 = 44136.
    out.write("RIFF", 4); u32(36 + bytes); out.write("WAVE", 4);
    out.write("fmt ", 4); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    out.write("data", 4); u32(bytes);
    // Goes through a signed 16-bit value first, since converting a negative floating-point number
    // straight to unsigned is undefined. A step of 0.1 radian gives about 351 Hz.
    for (int i = 0; i < samples; ++i) u16(std::uint16_t(std::int16_t(8000 * std::sin(i * 0.1))));
}

Rgba8 At(const platform::Pixels& pixels, int x, int y) {
    // Rows are packed with no padding, and nothing checks the range, so x and y must lie inside
    // the picture.
    const std::uint8_t* p = pixels.rgba.data() + (std::size_t(y) * std::size_t(pixels.width) + std::size_t(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool Near(Rgba8 a, Rgba8 b, int slack) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(int(a[i]) - int(b[i])) > slack) return false;
    return true;
}

InkCount CountInk(const platform::Pixels& pixels, Rgba8 background, int x0, int y0, int x1, int y1) {
    InkCount count;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            if (Near(At(pixels, x, y), background, 0)) continue;
            const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
            ++(inside ? count.inside : count.outside);
        }
    return count;
}

InkBox FindInk(const platform::Pixels& pixels, Rgba8 background) {
    InkBox box;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            if (Near(At(pixels, x, y), background, 0)) continue;
            // The first differing pixel replaces the default box, whose zeros would otherwise hold
            // x0 and y0 at 0. A lone pixel at (3, 5) gives 3, 5, 4, 6.
            if (box.empty) box = {x, y, x + 1, y + 1, false};
            box.x0 = std::min(box.x0, x);
            box.y0 = std::min(box.y0, y);
            box.x1 = std::max(box.x1, x + 1);
            box.y1 = std::max(box.y1, y + 1);
        }
    return box;
}

void WriteQuadrants(const std::string& file) {
    WritePng(file, 32, 32, [](int x, int y) { return y < 16 ? (x < 16 ? kRed : kGreen) : (x < 16 ? kBlue : kWhite); });
}

void ForgetTheDisplay() {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
}

}  // namespace sdltest

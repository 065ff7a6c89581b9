#pragma once
// Small helpers of the SDL backend's tests: a temporary folder, PNG fixtures made on the spot,
// pixel reads.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/image_codec.h"
#include "platform/sdl/sdl_includes.h"

namespace sdltest {

// A fresh folder below the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

using Rgba8 = std::array<std::uint8_t, 4>;

// The plain colours the pixel checks draw with.
inline constexpr Rgba8 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

// Writes a PNG whose pixel (x, y), y counted from the top, is colour(x, y).
void WritePng(const std::string& file, int width, int height, const std::function<Rgba8(int x, int y)>& colour);
// A 32 x 32 picture in quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
void WriteQuadrants(const std::string& file);

// Rendering needs no display: the tests that draw run as on a machine without one.
void ForgetTheDisplay();

// Writes a mono 16-bit WAV of a tone, 22050 samples a second.
void WriteWav(const std::string& file, int samples);

// The pixel at (x, y) of `pixels`, y counted from the top.
Rgba8 At(const platform::Pixels& pixels, int x, int y);

// Whether two colours differ by at most `slack` in every channel.
bool Near(Rgba8 a, Rgba8 b, int slack = 2);

// Pixels that differ from `background`, counted inside and outside the rectangle [x0, x1) x [y0, y1)
// (y from the top).
struct InkCount {
    int inside = 0, outside = 0;
};
InkCount CountInk(const platform::Pixels& pixels, Rgba8 background, int x0, int y0, int x1, int y1);

// The smallest rectangle [x0, x1) x [y0, y1) holding every pixel that differs from `background`.
struct InkBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty = true;
};
InkBox FindInk(const platform::Pixels& pixels, Rgba8 background);

}  // namespace sdltest

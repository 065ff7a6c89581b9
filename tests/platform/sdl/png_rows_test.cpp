// PNGs of every colour type read row by row into texture pixels: the same pixels SDL2_image
// decodes, the right opacity, and interlaced files left to SDL2_image.
#include "platform/sdl/png_rows.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/sdl/late_libraries.h"
#include "platform/sdl/sdl_surface_pixels.h"
#include "platform/sdl/sdl_test_support.h"

namespace {

// WriteSimple fills a whole picture from these two sizes: 35 pixels, small enough for the file to
// fit the 4096-byte buffer that the cut-off test reads it into.
constexpr int kW = 7, kH = 5;  // odd sizes, so no row is a neat multiple of anything

// A picture in `format` (libpng's simplified formats); palette pictures take `colours`.
void WriteSimple(const std::string& file, png_uint_32 format, const std::vector<png_byte>& colours = {}) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kW;
    image.height = kH;
    image.format = format;
    // A palette entry is four bytes, R, G, B, A, so the twelve bytes the palette tests pass make
    // three entries; an empty list makes zero.
    image.colormap_entries = png_uint_32(colours.size() / 4);
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    // Without a palette the bytes run 11, 48, 85 and so on, and since 37 is odd no value repeats
    // within 256 bytes, so a swapped channel or shifted row shows up. With a palette each byte is
    // an index, kept below the entry count by the modulo: 0, 1, 2, 0.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = png_byte(colours.empty() ? (i * 37 + 11) % 256 : i % image.colormap_entries);
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, colours.empty() ? nullptr : colours.data())) << image.message;
}

// An Adam7-interlaced RGB picture, which the simplified writer cannot make.
void WriteInterlaced(const std::string& file) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_TRUE(f);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_IHDR(png, info, kW, kH, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(kW * 3, 200);
    // With interlace handling on, libpng wants the full image once per pass and picks out the
    // pixels that belong to that pass itself. One row buffer serves for all of them because the
    // picture is a single flat colour.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < kH; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

// `palette` picks the colour-map path of WriteSimple, `transparentEntry` gives the third palette
// entry alpha 0, and `opaque` is the answer expected from PngRows for the finished file.
struct Kind {
    const char* name;
    png_uint_32 format;
    bool palette, transparentEntry, opaque;
};

class PngKinds : public testing::TestWithParam<Kind> {};

TEST_P(PngKinds, ReadAsSdlImageDecodesThem) {
    const Kind& k = GetParam();
    sdltest::TempDir dir;
    const std::string file = dir.File(std::string(k.name) + ".png");
    // Pixel 2 already uses the third entry, so an alpha of 0 there really occurs in the picture
    // and is not just an unused palette slot.
    if (k.palette) WriteSimple(file, k.format, {10, 20, 30, 255, 200, 100, 0, 255, 5, 250, 90, k.transparentEntry ? png_byte(0) : png_byte(255)});
    else WriteSimple(file, k.format);

    SDL_Surface* decoded = platform::LoadPictureFile(file);
    ASSERT_TRUE(decoded) << SDL_GetError();
    const auto expected = platform::SurfacePixels(decoded);
    SDL_FreeSurface(decoded);
    ASSERT_TRUE(expected);

    for (auto order : {platform::PngRows::Order::Rgba, platform::PngRows::Order::Bgra}) {
        auto rows = platform::PngRows::Open(file, order);
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->width(), kW);
        EXPECT_EQ(rows->height(), kH);
        EXPECT_EQ(rows->opaque(), k.opaque);
        // Two bands, read into a pitch wider than a row.
        const int pitch = kW * 4 + 8;
        std::vector<std::uint8_t> got(std::size_t(pitch) * kH);
        ASSERT_TRUE(rows->Read(got.data(), pitch, 2));
        // The second call carries on at row 2, where the first stopped, so only the destination
        // moves: the pitch is 36 bytes and the band starts at byte 72. Mixing up pitch and row
        // length (28 bytes) would shift the rows after the first.
        ASSERT_TRUE(rows->Read(got.data() + 2 * pitch, pitch, kH - 2));
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const std::uint8_t* p = &got[std::size_t(y) * pitch + std::size_t(x) * 4];
                // Bgra bytes are put back in R, G, B, A order, so both orders are compared with
                // the same expected picture.
                sdltest::Rgba8 pixel = order == platform::PngRows::Order::Rgba ? sdltest::Rgba8{p[0], p[1], p[2], p[3]} : sdltest::Rgba8{p[2], p[1], p[0], p[3]};
                ASSERT_EQ(pixel, sdltest::At(*expected, x, y)) << k.name << " at " << x << "," << y;
            }
    }
}

// The linear flag makes the components 16 bits wide, so "rgb16" also covers the reduction to 8
// bits. The two palette cases share a format and differ only in the alpha of one entry, which
// shows that opacity has to come from the palette's contents.
INSTANTIATE_TEST_SUITE_P(ColourTypes, PngKinds,
                         testing::Values(Kind{"grey", PNG_FORMAT_GRAY, false, false, true},
                                         Kind{"grey_alpha", PNG_FORMAT_GA, false, false, false},
                                         Kind{"rgb", PNG_FORMAT_RGB, false, false, true},
                                         Kind{"rgba", PNG_FORMAT_RGBA, false, false, false},
                                         Kind{"rgb16", PNG_FORMAT_RGB | PNG_FORMAT_FLAG_LINEAR, false, false, true},
                                         Kind{"palette", PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_COLORMAP, true, false, true},
                                         Kind{"palette_hole", PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_COLORMAP, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Open answers null for a file it will not read, whether interlaced, not a PNG or absent, while
// damage further in only shows when Read returns false.
TEST(PngRows, LeavesWhatItCannotReadToSdlImage) {
    sdltest::TempDir dir;
    const std::string interlaced = dir.File("interlaced.png"), text = dir.File("text.png"), cut = dir.File("cut.png");
    WriteInterlaced(interlaced);
    std::FILE* f = std::fopen(text.c_str(), "w");
    std::fputs("not a picture", f);
    std::fclose(f);
    EXPECT_EQ(platform::PngRows::Open(interlaced, platform::PngRows::Order::Rgba), nullptr);
    EXPECT_EQ(platform::PngRows::Open(text, platform::PngRows::Order::Rgba), nullptr);
    EXPECT_EQ(platform::PngRows::Open(dir.File("missing.png"), platform::PngRows::Order::Rgba), nullptr);

    // A file cut off in its pixel data opens, then fails to read.
    WriteSimple(cut, PNG_FORMAT_RGB);
    std::FILE* in = std::fopen(cut.c_str(), "rb");
    std::vector<char> bytes(4096);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
    std::fclose(in);
    std::FILE* out = std::fopen(cut.c_str(), "wb");
    // The last 12 bytes of a PNG are its IEND chunk, so dropping 20 also takes the checksum and
    // the last four data bytes of the pixel chunk. The header stays whole, which is why Open still
    // succeeds.
    std::fwrite(bytes.data(), 1, bytes.size() - 20, out);
    std::fclose(out);
    auto rows = platform::PngRows::Open(cut, platform::PngRows::Order::Rgba);
    ASSERT_TRUE(rows);
    std::vector<std::uint8_t> pixels(kW * 4 * kH);
    EXPECT_FALSE(rows->Read(pixels.data(), kW * 4, kH));
}

}  // namespace

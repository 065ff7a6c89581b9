#include "platform/sdl/sdl_image_codec.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/sdl/sdl_test_support.h"

using sdltest::At;
using sdltest::Rgba8;

namespace {

Rgba8 Pattern(int x, int y) { return {std::uint8_t(x * 80), std::uint8_t(y * 100), std::uint8_t(7 + x + y), std::uint8_t(255 - x * 50)}; }

TEST(SdlImageCodec, DecodesPngRowsTopToBottomAsRgba) {
    sdltest::TempDir dir;
    const std::string file = dir.File("pattern.png");
    sdltest::WritePng(file, 3, 2, Pattern);

    platform::SdlImageCodec codec;
    auto size = codec.ReadSize(file);
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, std::make_pair(3, 2));
    auto pixels = codec.Decode(file);
    ASSERT_TRUE(pixels);
    ASSERT_EQ(pixels->width, 3);
    ASSERT_EQ(pixels->height, 2);
    ASSERT_EQ(pixels->rgba.size(), 3u * 2u * 4u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(At(*pixels, x, y), Pattern(x, y)) << x << "," << y;
}

// The game takes PNG and JPEG pictures, whose headers give their size before anything decodes
// them; a file in any other format is no picture of the game's, even one SDL2_image could read.
TEST(SdlImageCodec, OtherFormatsAreNotTaken) {
    sdltest::TempDir dir;
    const std::string file = dir.File("picture.bmp");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(SDL_SaveBMP(surface, file.c_str()), 0);
    SDL_FreeSurface(surface);

    platform::SdlImageCodec codec;
    EXPECT_EQ(codec.ReadSize(file), std::nullopt);
    EXPECT_EQ(codec.Decode(file), std::nullopt);
}

TEST(SdlImageCodec, UnreadableFilesGiveNothing) {
    sdltest::TempDir dir;
    const std::string garbage = dir.File("garbage.png"), cut = dir.File("cut.png");
    std::ofstream(garbage) << "not a picture at all";
    // A PNG signature and nothing after it.
    std::ofstream(cut, std::ios::binary) << "\x89PNG\r\n\x1a\n";

    platform::SdlImageCodec codec;
    for (const std::string& file : {dir.File("missing.png"), garbage, cut}) {
        EXPECT_FALSE(codec.ReadSize(file)) << file;
        EXPECT_FALSE(codec.Decode(file)) << file;
    }
}

}  // namespace

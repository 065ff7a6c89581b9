// What the game reads of a picture file before any decoder: format and size from the header,
// the side limit, and a structure that runs whole to its end.
#include "platform/picture_file_check.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/content_folder.h"

namespace {

std::string Be16(unsigned v) { return {char(v >> 8), char(v)}; }
// A JPEG of `w` x `h` pixels as far as its segments go: start, an APP0 segment, the frame header,
// a scan header, a byte of scan and the end marker (the pixels themselves are never read here).
std::string Jpeg(unsigned w, unsigned h, bool withEnd = true) {
    std::string j = "\xff\xd8";
    j += std::string("\xff\xe0") + Be16(16) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    j += std::string("\xff\xc0") + Be16(11) + "\x08" + Be16(h) + Be16(w) + std::string("\x01\x01\x11\x00", 4);
    j += std::string("\xff\xda") + Be16(8) + std::string("\x01\x01\x00\x00\x3f\x00", 6) + "\x12";
    if (withEnd) j += "\xff\xd9";
    return j;
}

TEST(PictureFileCheck, JpegsGiveTheirSizeAndTheirEndFromTheSegments) {
    testing_support::ContentFolder folder;
    struct Case {
        const char* name;
        std::string bytes;
        int width, height;    // 0: refused
        const char* problem;  // part of the refusal
    };
    const Case cases[] = {
        {"whole.jpg", Jpeg(24, 16), 24, 16, ""},
        {"no-end.jpg", Jpeg(24, 16, false), 0, 0, "a JPEG cut off before its end marker"},
        {"huge.jpg", Jpeg(5000, 16), 0, 0, "the header gives 5000x16 pixels, more than the 4096-pixel side"},
        {"cut.jpg", Jpeg(24, 16).substr(0, 12), 0, 0, "a JPEG cut off"},
        {"zero.jpg", Jpeg(0, 16), 0, 0, "the header gives a size of 0x16"},
        {"empty.png", "", 0, 0, "an empty file"},
        {"text.png", "hello, picture", 0, 0, "not a PNG or JPEG picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write(c.name, c.bytes);
        const auto check = platform::CheckPictureFile((folder.root() / c.name).string());
        if (c.width) {
            ASSERT_TRUE(check.header) << check.problem;
            EXPECT_EQ(check.header->format, platform::PictureHeader::Format::Jpeg);
            EXPECT_EQ(check.header->width, c.width);
            EXPECT_EQ(check.header->height, c.height);
        } else {
            EXPECT_FALSE(check.header);
            EXPECT_NE(check.problem.find(c.problem), std::string::npos) << check.problem;
        }
    }
    // The header alone does not look for the end.
    EXPECT_TRUE(platform::ReadPictureHeader((folder.root() / "no-end.jpg").string()).header);
}

TEST(PictureFileCheck, APngRunsThroughItsChunksToItsEnd) {
    testing_support::ContentFolder folder;
    folder.WritePicture("whole.png", 30, 20);
    const auto whole = platform::CheckPictureFile((folder.root() / "whole.png").string());
    ASSERT_TRUE(whole.header) << whole.problem;
    EXPECT_EQ(whole.header->width, 30);
    EXPECT_EQ(whole.header->height, 20);
    std::ifstream in(folder.root() / "whole.png", std::ios::binary);
    const std::string png(std::istreambuf_iterator<char>(in), {});
    for (std::size_t keep : {png.size() - 1, png.size() - 12, std::size_t(40), std::size_t(20)}) {
        SCOPED_TRACE(keep);
        folder.Write("cut.png", png.substr(0, keep));
        const auto cut = platform::CheckPictureFile((folder.root() / "cut.png").string());
        EXPECT_FALSE(cut.header);
        EXPECT_NE(cut.problem.find("a PNG cut off"), std::string::npos) << cut.problem;
    }
}

}  // namespace

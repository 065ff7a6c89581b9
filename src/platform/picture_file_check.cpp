/*
 * Judges a picture file by its bytes, not its name, without decoding it. Check picks Png or Jpeg
 * from the leading bytes and leaves the file position where that parser starts; the parser finds
 * the size and has Sized test it. A header read ends there, while a full check goes on to the end
 * marker to detect truncation. A result holds either a header or a text saying what is wrong.
 */
#include "platform/picture_file_check.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "base/content_limits.h"

namespace platform {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Both formats store numbers high byte first: 00 00 04 38 gives 1080.
std::uint32_t Be32(const unsigned char* p) { return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3]; }
unsigned Be16(const unsigned char* p) { return (unsigned(p[0]) << 8) | p[1]; }

bool ReadExactly(std::FILE* f, unsigned char* into, std::size_t n) { return std::fread(into, 1, n, f) == n; }

PictureCheck Problem(std::string what) { return {std::nullopt, std::move(what)}; }

PictureCheck Sized(PictureHeader::Format format, std::uint32_t w, std::uint32_t h) {
    if (w == 0 || h == 0) return Problem("the header gives a size of " + std::to_string(w) + "x" + std::to_string(h));
    // Compared while unsigned: a width of 0xFFFFFFFF would turn negative as an int and pass the
    // upper limit.
    if (w > std::uint32_t(limits::kPictureSide) || h > std::uint32_t(limits::kPictureSide))
        return Problem("the header gives " + std::to_string(w) + "x" + std::to_string(h) + " pixels, more than the " +
                       std::to_string(limits::kPictureSide) + "-pixel side a picture may have");
    return {PictureHeader{format, int(w), int(h)}, {}};
}

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// PNG: the signature, then the IHDR chunk (length 13, "IHDR", width, height). With `whole`, every
// chunk after it must fit in the file, up to IEND, with image data before it.
PictureCheck Png(std::FILE* f, bool whole) {
    unsigned char head[8];
    // The chunk length counts the data alone: 13 bytes, of which the 8 read next are width and
    // height.
    if (!ReadExactly(f, head, 8) || Be32(head) != 13 || std::memcmp(head + 4, "IHDR", 4) != 0) return Problem("a PNG without its header chunk");
    unsigned char size[8];
    if (!ReadExactly(f, size, 8)) return Problem("a PNG cut off in its header");
    PictureCheck sized = Sized(PictureHeader::Format::Png, Be32(size), Be32(size + 4));
    if (!sized.header || !whole) return sized;
    // Five of the 13 bytes remain, then four of CRC, which puts the position at 8 + 8 + 8 + 9 =
    // 33, the first chunk after IHDR.
    if (std::fseek(f, 5 + 4, SEEK_CUR) != 0) return Problem("a PNG cut off in its header");  // the rest of IHDR and its CRC
    bool data = false;
    while (true) {
        unsigned char chunk[8];
        if (!ReadExactly(f, chunk, 8)) return Problem("a PNG cut off before its end chunk (truncated)");
        const std::uint32_t length = Be32(chunk);
        // PNG keeps chunk lengths within 31 bits.
        if (length > 0x7fffffffu) return Problem("a PNG with a damaged chunk length");
        if (std::memcmp(chunk + 4, "IDAT", 4) == 0) data = true;
        if (std::memcmp(chunk + 4, "IEND", 4) == 0) {
            unsigned char crc[4];
            if (length != 0 || !ReadExactly(f, crc, 4)) return Problem("a PNG cut off in its end chunk (truncated)");
            if (!data) return Problem("a PNG without image data");
            return sized;
        }
        // Past the data and its CRC; a seek beyond the end is found by the next read.
        if (std::fseek(f, long(length) + 4, SEEK_CUR) != 0) return Problem("a PNG cut off in a chunk (truncated)");
        // fseek may go past the end without an error, so one byte is read to prove the chunk is
        // all there, then given back. There must be one, since IEND is still to come.
        unsigned char probe;
        if (!ReadExactly(f, &probe, 1)) return Problem("a PNG cut off in a chunk (truncated)");
        std::fseek(f, -1, SEEK_CUR);
    }
}

// 0xc4, 0xc8 and 0xcc lie in the SOF range but are not frame headers (0xc4 holds Huffman tables).
bool IsFrameMarker(unsigned m) { return m >= 0xc0 && m <= 0xcf && m != 0xc4 && m != 0xc8 && m != 0xcc; }

// JPEG: segments after the start marker up to a frame header (SOFn), which holds the size. With
// `whole`, the file must end with the end marker (trailing zero bytes allowed).
PictureCheck Jpeg(std::FILE* f, bool whole) {
    while (true) {
        unsigned char marker[2];
        if (!ReadExactly(f, marker, 2)) return Problem("a JPEG cut off before its frame header (truncated)");
        if (marker[0] != 0xff) return Problem("a JPEG with a damaged segment");
        if (marker[1] == 0xff) {  // fill byte
            // Steps back so the second 0xff can start the marker: ff ff c0 is read as ff ff, then
            // ff c0.
            std::fseek(f, -1, SEEK_CUR);
            continue;
        }
        // These markers stand alone, with no length after them.
        if (marker[1] == 0xd8 || marker[1] == 0x01 || (marker[1] >= 0xd0 && marker[1] <= 0xd7)) continue;
        if (marker[1] == 0xd9 || marker[1] == 0xda) return Problem("a JPEG without a frame header");
        unsigned char length[2];
        // The length includes its own two bytes, so less than 2 is impossible; 16 means 14 more to
        // skip.
        if (!ReadExactly(f, length, 2) || Be16(length) < 2) return Problem("a JPEG cut off in a segment (truncated)");
        if (IsFrameMarker(marker[1])) {
            unsigned char frame[5];
            if (!ReadExactly(f, frame, 5)) return Problem("a JPEG cut off in its frame header (truncated)");
            // Height comes before width, after one precision byte: 08 04 38 07 80 is 1920x1080.
            PictureCheck sized = Sized(PictureHeader::Format::Jpeg, Be16(frame + 3), Be16(frame + 1));
            if (!sized.header || !whole) return sized;
            if (std::fseek(f, 0, SEEK_END) != 0) return Problem("a JPEG that cannot be read to its end");
            long end = std::ftell(f);
            unsigned char last = 0, before = 0;
            // Walks back over zero padding. With 1000 bytes, the last three zero, end stops at
            // 997: last is the byte at offset 996 and before the one at 995.
            while (end >= 2) {
                std::fseek(f, end - 1, SEEK_SET);
                if (!ReadExactly(f, &last, 1)) break;
                if (last != 0) break;
                --end;
            }
            std::fseek(f, end - 2, SEEK_SET);
            if (end < 2 || !ReadExactly(f, &before, 1) || before != 0xff || last != 0xd9) return Problem("a JPEG cut off before its end marker (truncated)");
            return sized;
        }
        if (std::fseek(f, long(Be16(length)) - 2, SEEK_CUR) != 0) return Problem("a JPEG cut off in a segment (truncated)");
    }
}

PictureCheck Check(const std::string& file, bool whole) {
    File f(std::fopen(file.c_str(), "rb"));
    if (!f) return Problem("cannot be read");
    unsigned char head[8];
    const std::size_t got = std::fread(head, 1, sizeof head, f.get());
    if (got == 0) return Problem("an empty file");
    if (got == 8 && std::memcmp(head, kPngSignature, 8) == 0) return Png(f.get(), whole);
    if (got >= 3 && head[0] == 0xff && head[1] == 0xd8 && head[2] == 0xff) {
        // Back to the third byte, the 0xff that opens the first segment's marker.
        std::fseek(f.get(), 2, SEEK_SET);
        return Jpeg(f.get(), whole);
    }
    return Problem("not a PNG or JPEG picture");
}

}  // namespace

PictureCheck ReadPictureHeader(const std::string& file) { return Check(file, false); }

PictureCheck CheckPictureFile(const std::string& file) { return Check(file, true); }

}  // namespace platform

#include "platform/sdl/png_rows.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

#include "base/content_limits.h"

namespace platform {

// A header claiming more is not believed (the game's side limit, content_limits.h).
static constexpr png_uint_32 kMaxSide = platform::limits::kPictureSide;

// libpng reports errors by longjmp to the last setjmp: every call into it below sits in a
// function that sets one and holds nothing with a destructor.
struct PngRows::Reader {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;

    ~Reader() {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
};

static void Silent(png_structp, png_const_charp) {}  // a damaged file is reported by the caller

static void Fail(png_structp png, png_const_charp) { std::longjmp(png_jmpbuf(png), 1); }

// Reads the header and sets the conversions to 8-bit RGBA in `order`; false when it cannot be read.
static bool Start(PngRows::Reader& r, PngRows::Order order, png_uint_32& width, png_uint_32& height, bool& opaque) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_init_io(r.png, r.file);
    png_read_info(r.png, r.info);
    int depth = 0, type = 0, interlace = 0;
    png_get_IHDR(r.png, r.info, &width, &height, &depth, &type, &interlace, nullptr, nullptr);
    if (interlace != PNG_INTERLACE_NONE) return false;
    opaque = !(type & PNG_COLOR_MASK_ALPHA);
    if (png_get_valid(r.png, r.info, PNG_INFO_tRNS)) {
        png_bytep alpha = nullptr;
        int entries = 0;
        png_get_tRNS(r.png, r.info, &alpha, &entries, nullptr);
        if (type != PNG_COLOR_TYPE_PALETTE || !alpha) opaque = false;  // a transparent colour
        for (int i = 0; alpha && i < entries; ++i) opaque = opaque && alpha[i] == 255;
        png_set_tRNS_to_alpha(r.png);
    }
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(r.png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(r.png);
    if (depth == 16) png_set_strip_16(r.png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(r.png);
    png_set_filler(r.png, 0xff, PNG_FILLER_AFTER);  // no-op where the file has alpha
    if (order == PngRows::Order::Bgra) png_set_bgr(r.png);
    png_read_update_info(r.png, r.info);
    return png_get_rowbytes(r.png, r.info) == png_size_t(width) * 4;
}

std::unique_ptr<PngRows> PngRows::Open(const std::string& file, Order order) {
    auto r = std::make_unique<Reader>();
    r->file = std::fopen(file.c_str(), "rb");
    if (!r->file) return nullptr;
    png_byte signature[8];
    if (std::fread(signature, 1, 8, r->file) != 8 || png_sig_cmp(signature, 0, 8) != 0) return nullptr;
    r->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Silent);
    if (!r->png) return nullptr;
    r->info = png_create_info_struct(r->png);
    if (!r->info) return nullptr;
    png_set_sig_bytes(r->png, 8);
    png_uint_32 width = 0, height = 0;
    bool opaque = false;
    if (!Start(*r, order, width, height, opaque) || width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return nullptr;
    std::unique_ptr<PngRows> rows(new PngRows(std::move(r)));
    rows->width_ = int(width), rows->height_ = int(height), rows->opaque_ = opaque;
    return rows;
}

PngRows::PngRows(std::unique_ptr<Reader> reader) : reader_(std::move(reader)) {}

PngRows::~PngRows() = default;

static bool ReadRows(PngRows::Reader& r, std::uint8_t* pixels, int pitch, int rows) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    for (int y = 0; y < rows; ++y) png_read_row(r.png, pixels + std::ptrdiff_t(y) * pitch, nullptr);
    return true;
}

bool PngRows::Read(std::uint8_t* pixels, int pitch, int rows) { return ReadRows(*reader_, pixels, pitch, rows); }

}  // namespace platform

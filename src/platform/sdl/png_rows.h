#pragma once
// PNG pictures read with libpng straight into the 32-bit pixels a texture holds, a band of rows
// at a time: the game's pictures are nearly all PNGs, and reading them this way skips the decoded
// copy in the file's own format and its conversion (palette pictures would otherwise be expanded
// a second time). Interlaced files, which only come whole, are not read here.
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class PngRows {
public:
    // Byte order of the pixels asked for: B, G, R, A (SDL's ARGB8888 on little-endian machines)
    // or R, G, B, A (ABGR8888).
    enum class Order { Bgra, Rgba };

    // Null when the file is not a PNG this reads (missing, damaged, interlaced).
    static std::unique_ptr<PngRows> Open(const std::string& file, Order order);
    ~PngRows();

    int width() const { return width_; }
    int height() const { return height_; }
    // No pixel can be other than fully opaque (no alpha channel, no transparent palette entry).
    bool opaque() const { return opaque_; }
    // The next `rows` rows, `pitch` bytes apart; false when the file turns out damaged.
    bool Read(std::uint8_t* pixels, int pitch, int rows);

    struct Reader;  // libpng's state

private:
    explicit PngRows(std::unique_ptr<Reader> reader);

    std::unique_ptr<Reader> reader_;
    int width_ = 0, height_ = 0;
    bool opaque_ = false;
};

}  // namespace platform

#pragma once
// What laying a text out needs of its fonts: how far each character advances and how far apart
// lines are, at a pixel size. The window's fonts (platform/sdl/font_set.h) answer it.
namespace platform {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(char32_t c, int pixelSize) = 0;
    virtual float LineHeight(int pixelSize) = 0;
};

}  // namespace platform

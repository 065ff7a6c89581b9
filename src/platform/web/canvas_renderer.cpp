/*
 * Turns a draw list into a flat array of floats and hands it to the page in a single draw call.
 * Render fills one record of kCount numbers per item; on the way PictureId and TextId swap strings
 * for numbers, calling the page when a string is new, and FittedSize settles the size of texts
 * that may shrink. The maps behind these three outlive the frame, so what was shown before is
 * mostly a lookup. Module.canvas2d must exist before the first Render.
 */
#include "platform/web/canvas_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/text_fit.h"
#include "platform/web/canvas_slots.h"
#include "platform/web/web_includes.h"

EM_JS(void, pp_canvas_picture, (int id, const char* file), { Module.canvas2d.picture(id, UTF8ToString(file)); });
EM_JS(void, pp_canvas_text, (int id, const char* text), { Module.canvas2d.text(id, UTF8ToString(text)); });
EM_JS(void, pp_canvas_forget_texts, (), { Module.canvas2d.forgetTexts(); });
// HEAPF32 is indexed by floats, not bytes, hence the shift by 2; `extent` must have room for two
// floats, width then height.
EM_JS(void, pp_canvas_measure, (int id, int size, float width, int wrap, float* extent), {
    const e = Module.canvas2d.measure(id, size, width, wrap !== 0);
    HEAPF32[extent >> 2] = e[0];
    HEAPF32[(extent >> 2) + 1] = e[1];
});
// slice copies the numbers, so the page holds no view of a buffer that the next frame overwrites.
EM_JS(void, pp_canvas_draw, (int width, int height, float r, float g, float b, float a, const float* numbers, int count), {
    Module.canvas2d.draw(width, height, [ r, g, b, a ], HEAPF32.slice(numbers >> 2, (numbers >> 2) + count));
});

namespace platform {

// Texts that change every frame (a count down) would pile up: past this many the page forgets them all.
static constexpr std::size_t kMaxTexts = 4096;

int CanvasRenderer::PictureId(const std::string& file) {
    // The size before the insertion becomes the number: the first file gets 0, the second 1.
    // Nothing is erased from pictures_, so a number stays with its file.
    auto [it, added] = pictures_.emplace(file, int(pictures_.size()));
    if (added) pp_canvas_picture(it->second, file.c_str());
    return it->second;
}

int CanvasRenderer::TextId(const std::string& text) {
    if (texts_.size() >= kMaxTexts && !texts_.count(text)) {
        texts_.clear();
        pp_canvas_forget_texts();
    }
    auto [it, added] = texts_.emplace(text, int(texts_.size()));
    if (added) pp_canvas_text(it->second, text.c_str());
    return it->second;
}

int CanvasRenderer::FittedSize(const DrawItem& item, int textId, int pixelSize, float width, float height, float scale) {
    const int minPixelSize = PixelSize(item.minFontSize, scale);
    // Without a smallest size the text does not shrink, and nothing is measured.
    if (minPixelSize <= 0) return pixelSize;
    char shape[112];
    std::snprintf(shape, sizeof shape, "%d %d %.2f %.2f %d|", pixelSize, minPixelSize, width, height, item.wrap ? 1 : 0);
    // The key holds all that the fit depends on from the item, such as "24 12 200.00 50.00
    // 1|Play". It leaves out the text's number, which changes when texts_ is cleared.
    const std::string key = shape + item.text;
    if (auto it = fitted_.find(key); it != fitted_.end()) return it->second;
    // Dropping the sizes loses nothing but time: each is measured again when next needed.
    if (fitted_.size() >= kMaxTexts) fitted_.clear();
    const int size = FitFontSize(pixelSize, minPixelSize, width, height, [&](int at) {
        float extent[2] = {0, 0};
        pp_canvas_measure(textId, at, width, item.wrap ? 1 : 0, extent);
        return TextExtent{extent[0], extent[1]};
    });
    return fitted_.emplace(key, size).first->second;
}

void CanvasRenderer::Render(const DrawList& list) {
    using namespace canvas;
    numbers_.resize(list.items.size() * kCount);
    // Three items take 72 floats. The calls in the loop must not resize numbers_, or this pointer
    // would dangle.
    float* n = numbers_.data();
    for (const DrawItem& item : list.items) {
        const bool text = item.kind == DrawItem::Kind::Text;
        n[kKind] = text ? 1.f : 0.f;
        for (int k = 0; k < 4; ++k) {
            n[kX0 + 2 * k] = item.corners[k].x;
            n[kY0 + 2 * k] = item.corners[k].y;
        }
        n[kRed] = item.color.r, n[kGreen] = item.color.g, n[kBlue] = item.color.b, n[kAlpha] = item.color.a;
        n[kClipOn] = item.clip.enabled ? 1.f : 0.f;
        n[kClipLeft] = item.clip.left, n[kClipBottom] = item.clip.bottom, n[kClipRight] = item.clip.right, n[kClipTop] = item.clip.top;
        // The canvas is as large as the game's screen: a quad's copy is chosen at one pixel a pixel.
        n[kPicture] = !text && !item.imageFile.empty() ? float(PictureId(PictureFileFor(item, 1.f))) : -1.f;
        const int textId = text ? TextId(item.text) : -1;
        n[kText] = float(textId);
        // A text's rectangle and font in screen pixels along its own width, the font at a whole size.
        const float scale = text && item.width > 0 ? std::hypot(item.corners[1].x - item.corners[0].x, item.corners[1].y - item.corners[0].y) / item.width : 1.f;
        // A text 100 units wide whose bottom edge runs from (0, 0) to (90, 120) is 150 pixels
        // long, so the scale is 1.5 and a font of 20 becomes 30. Measuring along the edge keeps
        // this right for turned texts.
        const float width = item.width * scale, height = item.height * scale;
        int size = text ? std::max(1, PixelSize(item.fontSize, scale)) : 0;
        // An empty rectangle gives nothing to fit into, so the text keeps its full size.
        if (text && width > 0 && height > 0) size = FittedSize(item, textId, size, width, height, scale);
        n[kTextWidth] = width, n[kTextHeight] = height, n[kTextSize] = float(size);
        // An alignment of 2 with wrapping is sent as 5; the page can split it by halving.
        n[kTextLayout] = float(int(item.align) * 2 + (item.wrap ? 1 : 0));
        n += kCount;
    }
    const Rgba& c = list.clearColor;
    pp_canvas_draw(list.screenWidth, list.screenHeight, c.r, c.g, c.b, c.a, numbers_.data(), int(numbers_.size()));
}

}  // namespace platform

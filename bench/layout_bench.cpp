// Layout: the rectangles of a widget scene after its canvas changed size (every world matrix and
// rectangle worked out again, as drawing and hit-testing read them), and the layout and
// rasterising of a question's text.
#include <benchmark/benchmark.h>

#include "bench_scene.h"
#include "engine/game_object.h"
#include "platform/sdl/font_set.h"
#include "platform/common/text_layout.h"
#include "platform/sdl/text_rasterizer.h"
#include "base/utf8.h"

namespace {

// Every object's world corners, as the draw list and the raycast need them.
float ReadRects(const engine::GameObject& o) {
    const engine::Transform& t = o.transform();
    engine::Vec2 min = t.rectMin(), size = t.rectSize();
    float sum = t.TransformPoint({min.x, min.y, 0}).x + t.TransformPoint({min.x + size.x, min.y + size.y, 0}).y;
    for (auto& child : o.children()) sum += ReadRects(*child);
    return sum;
}

void BM_Layout(benchmark::State& state) {
    bench::Fixture f(int(state.range(0)));
    engine::Scene& scene = f.session->engine().scene();
    engine::GameObject& canvas = *scene.roots().front();
    float width = 640;
    for (auto _ : state) {
        width = width == 640 ? 720 : 640;
        canvas.transform().SetSizeDelta({width, 1136});
        float sum = 0;
        for (auto& root : scene.roots()) sum += ReadRects(*root);
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel(std::to_string(scene.objectCount()) + " objects");
}
BENCHMARK(BM_Layout)->Arg(10)->Arg(20);

const char* const kQuestion =
    "昨夜，林夫人的钻石项链被偷了。小偷是从哪扇窗户爬进来的？仔细看看每一扇窗户的玻璃。\n"
    "Last night Mrs Lin's diamond necklace was stolen. Which window did the thief climb through? "
    "Look closely at the glass of every window.";

// Pure arithmetic on advances: CJK a full em, Latin about half.
void BM_TextLayout(benchmark::State& state) {
    const std::u32string text = utf8::Decode(kQuestion);
    platform::TextLayout layout([](char32_t c) { return c < 0x2E80 ? 13.0f : 26.0f; }, 34);
    for (auto _ : state) benchmark::DoNotOptimize(layout.Lay(text, 460, 360, platform::TextAlign::UpperLeft, true));
    state.SetLabel(std::to_string(text.size()) + " characters");
}
BENCHMARK(BM_TextLayout);

// A text's picture from the game's fonts, as the renderer makes one for a text it has not drawn.
void BM_TextRasterize(benchmark::State& state) {
    platform::FontSet fonts;
    if (!fonts.HasFonts()) {
        state.SkipWithError("no fonts installed");
        return;
    }
    platform::TextRasterizer rasterizer(fonts);
    const int pixelSize = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(rasterizer.Rasterize(kQuestion, pixelSize, 460.0f * float(pixelSize) / 26, 360.0f * float(pixelSize) / 26,
                                                      platform::TextAlign::UpperLeft, true));
}
BENCHMARK(BM_TextRasterize)->Arg(26)->Arg(44)->Unit(benchmark::kMicrosecond);

}  // namespace

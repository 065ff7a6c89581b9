// The engine's hot paths: a frame of a scene of a few hundred widgets, loading a scene file,
// a raycast, and building the draw list.
#include <benchmark/benchmark.h>

#include "bench_scene.h"
#include "engine/render/draw_list_builder.h"

namespace {

using bench::Fixture;

void BM_Frame(benchmark::State& state) {
    Fixture f(int(state.range(0)));
    for (auto _ : state) f.session->engine().Frame(1.0 / 60);
    state.SetLabel(std::to_string(f.session->engine().scene().objectCount()) + " objects");
}
BENCHMARK(BM_Frame)->Arg(5)->Arg(10)->Arg(20);

void BM_LoadScene(benchmark::State& state) {
    Fixture f(int(state.range(0)));
    for (auto _ : state) {
        f.session->engine().ReloadScene();
        f.session->engine().Frame(1.0 / 60);
    }
}
BENCHMARK(BM_LoadScene)->Arg(10);

void BM_Raycast(benchmark::State& state) {
    Fixture f(10);
    for (auto _ : state) benchmark::DoNotOptimize(f.session->engine().events().Raycast({320, 568}));
}
BENCHMARK(BM_Raycast);

void BM_DrawList(benchmark::State& state) {
    Fixture f(10);
    for (auto _ : state) benchmark::DoNotOptimize(engine::BuildDrawList(f.session->engine().scene(), 640, 1136));
}
BENCHMARK(BM_DrawList);

}  // namespace

// The engine's hot paths: a frame of a scene of a few hundred widgets, loading a scene file,
// a raycast, and building the draw list.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "app/session.h"
#include "engine/render/draw_list_builder.h"
#include "support/content_folder.h"

namespace {

// A canvas with `panels` panels of 20 buttons, each with an image and a label.
std::string SceneOf(int panels) {
    nlohmann::json children = nlohmann::json::array();
    for (int p = 0; p < panels; ++p) {
        nlohmann::json buttons = nlohmann::json::array();
        for (int b = 0; b < 20; ++b)
            buttons.push_back({{"name", "Btn" + std::to_string(b)},
                               {"rect", {{"anchoredPosition", {b * 10, p * 10}}, {"sizeDelta", {80, 40}}}},
                               {"components", {{{"type", "Image"}}, {{"type", "Button"}}}},
                               {"children", {{{"name", "Text"}, {"rect", nlohmann::json::object()},
                                              {"components", {{{"type", "Text"}, {"text", "Label " + std::to_string(b)}}}}}}}});
        children.push_back({{"name", "Panel" + std::to_string(p)},
                            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                            {"components", {{{"type", "CanvasGroup"}}}},
                            {"children", buttons}});
    }
    nlohmann::json scene = {{"objects", {{{"name", "Canvas"}, {"rect", nlohmann::json::object()},
                                          {"components", {{{"type", "Canvas"}}, {{"type", "CanvasScaler"}}}},
                                          {"children", children}}}}};
    return scene.dump();
}

struct Fixture {
    explicit Fixture(int panels) {
        folder.Write("Scenes/Main.json", SceneOf(panels));
        session = folder.Open();
        session->Start();
        session->Frames(1);
    }
    testing_support::ContentFolder folder;
    std::unique_ptr<app::Session> session;
};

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

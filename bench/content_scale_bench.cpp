// Loading the content as the game manager does when it wakes and starts: the level index, every
// level file it lists, and the open and solved marks of the saved progress, for 1 to 1000
// generated cases. bench/run checks that the time grows linearly with the cases.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "app/loop/session.h"
#include "content/game_data_manager.h"
#include "core/core_probes.h"
#include "core/person_data.h"
#include "support/content_folder.h"

namespace {

using nlohmann::json;

constexpr int kStages = 4, kSections = 4;

// A case of four stages of four sections, with texts of the length of the shipped ones.
json GeneratedCase(int caseId) {
    json stages = json::array();
    for (int s = 1; s <= kStages; ++s) {
        const std::string name = "Case " + std::to_string(caseId) + " stage " + std::to_string(s);
        json sections = json::array();
        for (int q = 1; q <= kSections; ++q)
            sections.push_back({{"sectionId", q},
                                {"sectionName", name + " 第" + std::to_string(q) + "题\nQuestion " + std::to_string(q)},
                                {"question", "昨夜有人进了书房。他是从哪里进来的？\nSomeone got into the study last night. Which way did they come in?"},
                                {"answer", "窗台上有新鲜的泥土，窗闩被撬开了。\nThere is fresh mud on the sill and the latch was forced."},
                                {"hint", "看看窗户。\nLook at the windows."},
                                {"answer_x", 10 * q}, {"answer_y", -20 * q}, {"answer_w", 400}, {"answer_h", 300},
                                {"answer_image", "Answer" + std::to_string(caseId) + "_" + std::to_string(s) + "_" + std::to_string(q) + ".png"}});
        stages.push_back({{"stageId", s}, {"stageName", name}, {"illust", "Stage" + std::to_string(caseId) + "_" + std::to_string(s) + ".png"},
                          {"section", sections}});
    }
    return {{"stage", stages}};
}

void WriteCases(testing_support::ContentFolder& folder, int cases) {
    json entries = json::array();
    for (int c = 1; c <= cases; ++c) {
        const std::string path = "Json/Level/Case" + std::to_string(c);
        entries.push_back({{"stageId", c}, {"CnStagePath", path}, {"EnStagePath", path}, {"RuStagePath", path}, {"sectionNum", kStages}});
        folder.Write("Resources/" + path + ".json", GeneratedCase(c).dump(1));
    }
    folder.Write("Resources/Json/StageNum/StageConfig.json", json{{"stageNum", cases}, {"stage", entries}}.dump(1));
}

// The manager with the core tests' stand-ins for the screens it refreshes at start.
std::string ManagerScene() {
    json panels = json::array();
    for (const char* name : {"StartImage", "GamePanel", "QuestionPanel", "HintPanel", "SolvePanel", "StageStrart", "ConfigPanel"})
        panels.push_back({{"name", name}, {"rect", {{"sizeDelta", {100, 100}}}},
                          {"components", {{{"type", "CoreProbePanel"}, {"panel", name}}}}});
    json scene = {{"objects",
                   {{{"name", "Manager"}, {"components", {{{"type", "UIGameManager"}}}}},
                    {{"name", "PlayButtonAudio"}, {"components", {{{"type", "AudioSource"}}}}},
                    {{"name", "Canvas"}, {"rect", json::object()}, {"components", {{{"type", "Canvas"}}}}, {"children", panels}}}}};
    return scene.dump();
}

void BM_LoadCases(benchmark::State& state) {
    const int cases = int(state.range(0));
    testing_support::ContentFolder folder;
    WriteCases(folder, cases);
    folder.Write("Scenes/Main.json", ManagerScene());
    folder.Write("Resources/English.txt", "Title=Pinpoint\n");
    GameDataManager& data = GameDataManager::Instance();
    data.jsonDataList.clear();
    auto session = folder.Open();
    // A player at the last case: the marks of every case are rebuilt.
    session->store().SetInt(PersonData::maxJsonId, cases);
    session->store().SetInt(PersonData::maxStageId, kStages);
    session->store().SetInt(PersonData::maxSectionId, 1);
    session->Start();
    session->Frames(1);
    engine::Log& log = engine::Log::Get();
    log.echo = false;
    log.TakeErrors();
    for (auto _ : state) {
        data.jsonDataList.clear();  // what a reload of the scene starts with
        session->engine().ReloadScene();
        session->Frames(2);  // the reload at the end of the first, the starts in the second
        core_probe::Journal().clear();
    }
    if (int(data.jsonDataList.size()) != cases) state.SkipWithError("not every case loaded");
    if (auto errors = log.TakeErrors(); !errors.empty()) state.SkipWithError(errors.front().c_str());
    state.counters["cases"] = cases;
    state.SetLabel(std::to_string(cases) + " cases");
}
BENCHMARK(BM_LoadCases)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

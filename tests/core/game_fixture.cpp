/*
 * Builds the scene text and case files for a small game and runs sessions on them. SetUp prepares
 * the options, the language tables and an empty log; a test then writes its cases and calls
 * Launch, which supplies the standard scene if none was written. Launch ends the old session
 * before it opens the next on the same save folder, so progress passes between them only through
 * the store. The journal, the log and the two managers are shared by the process and outlive a
 * test.
 */
#include "core/game_fixture.h"

#include "content/game_data_manager.h"
#include "core/core_probes.h"
#include "core/ui_game_manager.h"
#include "base/log.h"
#include "support/level_fixture.h"

namespace core_probe {

using nlohmann::json;

std::vector<PanelSpec> DrivenPanels() {
    return {{"StartImage", "CoreProbePanel", false}, {"GamePanel"},  {"QuestionPanel"}, {"HintPanel"},
            {"SolvePanel"},                          {"StageStrart"}, {"ConfigPanel"}};
}

std::vector<PanelSpec> Without(std::vector<PanelSpec> panels, const std::string& name) {
    std::erase_if(panels, [&](const PanelSpec& p) { return p.name == name; });
    return panels;
}

std::string SceneJson(const std::vector<PanelSpec>& panels, const json& manager) {
    json managerComponent = manager;
    // Set after the copy, so the caller's fields cannot replace the type.
    managerComponent["type"] = "UIGameManager";
    json children = json::array();
    for (auto& p : panels) {
        json component = {{"type", p.type}, {"panel", p.name}};
        // Written only when it differs from the default of ProbePanel, which is to hide.
        if (!p.hides) component["hides"] = false;
        children.push_back({{"name", p.name}, {"rect", {{"sizeDelta", {100, 100}}}}, {"components", {component}}});
    }
    // The canvas has to stay third: a registry test reaches the panels through objects[2].
    json scene = {{"objects",
                   {{{"name", "Manager"}, {"components", {managerComponent}}},
                    {{"name", "PlayButtonAudio"}, {"components", {{{"type", "AudioSource"}}}}},
                    {{"name", "Canvas"}, {"rect", json::object()}, {"components", {{{"type", "Canvas"}}}}, {"children", children}}}}};
    return scene.dump(1);
}

json CaseJson(int caseId, int stages) {
    json stageList = json::array();
    for (int s = 1; s <= stages; ++s) {
        std::string name = "C" + std::to_string(caseId) + "S" + std::to_string(s);
        json sections = json::array();
        // Always four, as the manager takes any section above 4 for the next stage.
        for (int q = 1; q <= 4; ++q)
            sections.push_back({{"sectionId", q}, {"sectionName", name + "Q" + std::to_string(q)}, {"question", "?"}, {"answer", "!"}});
        stageList.push_back({{"stageId", s}, {"stageName", name}, {"illust", name + ".png"}, {"section", sections}});
    }
    return {{"stage", stageList}};
}

void WriteCases(testing_support::ContentFolder& folder, const std::vector<int>& stagesPerCase) {
    testing_support::WriteLevelIndex(folder, stagesPerCase, CaseJson);
}

void GameTest::SetUp() {
    Journal().clear();
    // Taking the messages empties the log, so Errors() gives a test only its own.
    engine::Log::Get().TakeErrors();
    engine::Log::Get().TakeInfo();
    options.saveDir = folder.saveDir();
    options.systemLanguage = "English";
    folder.Write("Resources/English.txt", "Start=Start\n");
    folder.Write("Resources/Chinese.txt", "Start=开始\n");
}

void GameTest::FreshStore() {
    // Ended first, so the folder is not removed under a running session.
    session.reset();
    std::filesystem::remove_all(folder.saveDir());
}

void GameTest::WriteScene(const std::string& scene) {
    folder.Write("Scenes/Main.json", scene);
    sceneWritten_ = true;
}

app::Session& GameTest::Launch(std::function<void(app::Session&)> before) {
    if (!sceneWritten_) WriteScene(SceneJson(DrivenPanels()));
    session.reset();
    // The data manager is a singleton, so the cases of the session before would otherwise still be
    // in its list.
    GameDataManager::Instance().jsonDataList.clear();  // what a new process starts with
    session = folder.Open(options);
    // Runs between opening and starting: the store exists, and the manager has not yet read its
    // progress from it.
    if (before) before(*session);
    session->Start();
    session->Frames(1);
    return *session;
}

app::Session& GameTest::Restart() {
    session->Frames(1);  // the last frame's writes are committed
    return Launch();
}

UIGameManager& GameTest::Manager() { return UIGameManager::Instance(); }

std::vector<std::string> GameTest::Errors() { return engine::Log::Get().TakeErrors(); }

void GameTest::SolveAndMoveOn() {
    UIGameManager& m = Manager();
    // Marked before the move, because currentSection is another record afterwards. From section 4
    // the next line asks for 5, which becomes section 1 of the next stage, and that one is then
    // opened.
    m.currentSection->isPrefect = true;
    m.SetCurrentSectionId(m.CurrentSectionId() + 1);
    m.currentSection->isSectionOpen = true;
    m.Save();
    session->Frames(1);
}

}  // namespace core_probe

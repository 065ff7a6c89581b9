#pragma once
// A game to test the core and the content on: a scene with the game manager and stand-in
// panels, small level files, and sessions that are started, played and restarted on one save
// folder (a real settings store) as a player would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/loop/session.h"
#include "support/content_folder.h"

class UIGameManager;

namespace core_probe {

struct PanelSpec {
    std::string name;
    std::string type = "CoreProbePanel";
    bool hides = true;
};

// The panels the manager drives at start, the settings panel, and a splash that stays visible.
std::vector<PanelSpec> DrivenPanels();
std::vector<PanelSpec> Without(std::vector<PanelSpec> panels, const std::string& name);

// A scene: the manager (with `manager` as its fields), "PlayButtonAudio", and the panels
// side by side under a canvas.
std::string SceneJson(const std::vector<PanelSpec>& panels, const nlohmann::json& manager = nlohmann::json::object());

// A level index with one case per element, of that many stages of four sections. Stages are
// named "C<case>S<stage>", sections "C<case>S<stage>Q<section>"; case files lie at
// "Json/Case/Case<n>".
void WriteCases(testing_support::ContentFolder& folder, const std::vector<int>& stagesPerCase);
nlohmann::json CaseJson(int caseId, int stages);

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Writes the scene of the standard panels unless a test wrote its own, opens a session on
    // the fixture's save folder, runs `before` (to set up the store), starts it and plays the
    // first frame. Each launch is a fresh start of the game, as a new process would be.
    app::Session& Launch(std::function<void(app::Session&)> before = {});
    // Quits and launches again on the same save folder.
    app::Session& Restart();
    // Quits and throws the save folder away.
    void FreshStore();
    void WriteScene(const std::string& scene);

    UIGameManager& Manager();
    // Errors logged since the last call.
    std::vector<std::string> Errors();
    // The result panel's next button, as far as the cursor goes: the section is solved, the
    // cursor moves on, the new section opens and the progress is saved.
    void SolveAndMoveOn();

    testing_support::ContentFolder folder;
    app::SessionOptions options;
    std::unique_ptr<app::Session> session;

private:
    bool sceneWritten_ = false;
};

}  // namespace core_probe

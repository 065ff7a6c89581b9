#pragma once
// A small game to test the navigation screens on: the game manager, the real navigation
// screens laid out with the child paths they look up, stand-ins for the play screens, the list
// templates, a few level files, pictures, language tables and web addresses. Sessions run on
// one save folder (a real settings store), so a test can launch, play and relaunch as a player.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/loop/session.h"
#include "support/content_folder.h"

class UIGameManager;
class BasePanel;
namespace engine {
class GameObject;
}

namespace screens_test {

// Level content: case n (file id n) has stagesPerCase[n-1] stages in the index. A level file
// may hold another number of stages (fileStages); the index may list more cases than its
// stageNum loads. Stage s of case c is named "C<c>S<s>", its sections "C<c>S<s>Q<q>" with the
// question "Where? <c>.<s>.<q>" and the answer "There <c>.<s>.<q>".
struct Content {
    std::vector<int> stagesPerCase = {2, 2, 2, 2};
    int stageNum = -1;               // -1: every case of the index
    std::map<int, int> fileStages{}; // case -> stages in its level file, when not the index's
};

struct SceneOptions {
    float musicVolume = 1, buttonVolume = 1;
    bool adFacade = false;  // an ad facade (kept across loads) at a root of the scene
    float splashAlpha = 1;
};

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes everything the game needs (once per fixture, unless rewritten).
    void WriteGame(const Content& content = {}, const SceneOptions& scene = {});
    // Saved progress for the next launch: cursor (json, stage, section) and maxima.
    void SaveProgress(int json, int stage, int section, int maxJson, int maxStage, int maxSection);

    // A fresh process: the level list emptied, a session on the fixture's save folder, the scene
    // loaded and its first frame played. `before` runs on the store before the scene loads.
    app::Session& Launch(std::function<void(app::Session&)> before = {});
    // Launches, then waits until the splash has faded out and removed itself.
    app::Session& LaunchPastSplash(std::function<void(app::Session&)> before = {});

    UIGameManager& Manager();
    engine::GameObject& Object(const std::string& scenePath);
    void Tap(const std::string& scenePath);
    bool Shown(const std::string& panelName);
    std::string TextOf(const std::string& scenePath);
    // Names of the children not waiting for removal.
    std::vector<std::string> LiveChildren(const std::string& scenePath);
    // The start button, then a tap on the stage intro when it shows.
    void ToTheGame();
    // Errors logged since the last call.
    std::vector<std::string> Errors();

    testing_support::ContentFolder folder;
    app::SessionOptions options;
    std::unique_ptr<app::Session> s;

private:
    bool written_ = false;
};

}  // namespace screens_test

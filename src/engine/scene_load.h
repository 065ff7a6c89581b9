#pragma once
// A scene loaded in steps, for a caller that lets the browser draw and take input between them
// (the web page's start): the file read and parsed, its objects built, then woken. Run through,
// it is Engine::LoadScene; the scene is the same whichever way it was loaded.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Engine;
class SceneBuild;

class SceneLoad {
public:
    // `name` below Scenes/ without extension ("Main").
    SceneLoad(Engine& engine, std::string name);
    ~SceneLoad();
    SceneLoad(const SceneLoad&) = delete;
    SceneLoad& operator=(const SceneLoad&) = delete;

    // Runs the next step; true while steps remain. Throws SceneError, and then nothing of the
    // scene is left; a load dropped unfinished leaves nothing either.
    bool Next();

private:
    enum class Step { Read, Build, Wake, Done };
    Engine& engine_;
    std::string name_, file_;
    nlohmann::json tree_;
    std::unique_ptr<SceneBuild> build_;
    Step step_ = Step::Read;
};

}  // namespace engine

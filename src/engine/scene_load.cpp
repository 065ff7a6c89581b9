/*
 * Loads a scene one step per call of Next: the first call reads and parses the JSON, the second
 * builds the objects, the third wakes them and returns false. The parsed tree, then the
 * SceneBuild, carry the work between calls, and destroying an unwoken SceneBuild undoes a load
 * dropped halfway.
 */
#include "engine/scene_load.h"

#include "base/content_limits.h"
#include "base/json_file.h"
#include "engine/engine.h"
#include "engine/load_context.h"
#include "engine/scene_loader.h"

namespace engine {

SceneLoad::SceneLoad(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

// Defined here because the unique_ptr needs the complete SceneBuild type to delete it.
SceneLoad::~SceneLoad() = default;

bool SceneLoad::Next() {
    switch (step_) {
        case Step::Read: {
            std::string file = name_ + ".json";
            auto path = engine_.resources().LocateIn("Scenes", file);
            if (path.empty()) throw SceneError("Scenes/" + file + ": no such scene");
            auto text = engine_.resources().ReadFile(path, platform::limits::kScene);
            if (!text) throw SceneError(path.string() + ": cannot be read");
            try {
                tree_ = ParseJson(*text, path.string());
            } catch (const JsonError& e) {
                throw SceneError(e.what());
            }
            file_ = path.string();
            engine_.sceneName_ = name_;
            // Reached only after a successful parse, so a read that threw is tried again by the
            // next call.
            step_ = Step::Build;
            return true;
        }
        case Step::Build:
            step_ = Step::Done;  // a failed build is not tried again
            build_ = std::make_unique<SceneBuild>(engine_, tree_, file_);
            tree_ = nullptr;
            step_ = Step::Wake;
            return true;
        case Step::Wake:
            step_ = Step::Done;
            build_->Wake();
            build_.reset();
            return false;
        case Step::Done:
            return false;
    }
    return false;
}

}  // namespace engine

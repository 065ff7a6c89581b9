#pragma once
// Scenes and templates share one JSON format: a tree of objects with their components.
//
//   {"objects": [ OBJECT, ... ]}                         a scene file
//   OBJECT = {"name": "GamePanel", "active": true,
//             "rect": {"anchorMin": [0,0], "anchorMax": [1,1], "pivot": [0.5,0.5],
//                      "anchoredPosition": [0,0], "sizeDelta": [0,0]},
//             "position": [x,y,z], "rotation": [x,y,z], "scale": [x,y,z],
//             "template": "Prefab/Stage",                 optional: start from a template's tree
//             "components": [{"type": "Image", "enabled": true, "sprite": "...", ...}],
//             "children": [OBJECT, ...]}
//   a template file is one OBJECT.
//
// Component properties that refer to objects or components hold paths: "a/b" below the
// component's own object, "/Canvas/a" from the scene root, "~/a" from the top of the file's tree.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

// Builds every object of a scene file as roots of the scene. Throws SceneError.
void BuildScene(Engine& engine, const nlohmann::json& scene, const std::string& file);

// The same in two steps: the objects built, then woken, with other work between them. Nothing
// wakes before Wake; a build that fails (SceneError) or is dropped unwoken leaves nothing behind.
class SceneBuild {
public:
    SceneBuild(Engine& engine, const nlohmann::json& scene, const std::string& file);
    ~SceneBuild();
    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;
    void Wake();

private:
    void Undo();
    Engine& engine_;
    std::vector<GameObject*> built_;
    bool woken_ = false;
};
// Builds one object tree under `parent` (a root when nullptr). Throws SceneError; on failure
// nothing of the tree is left behind.
GameObject* BuildTree(Engine& engine, const nlohmann::json& object, GameObject* parent, const std::string& file);

}  // namespace engine

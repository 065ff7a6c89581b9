#pragma once
// What the script driver may ask of the game: the game adds named fields of its `state`
// report and ways to find an object by a target name ("StartGamePanel" -> that panel's object).
// The engine knows nothing of the game; the game registers these from its own files.
// Fields are ordered JSON, so an object field keeps its keys in the order the game gives them.
#include <functional>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

class Inspector {
public:
    using Field = std::function<nlohmann::ordered_json(Engine&)>;
    using TargetResolver = std::function<GameObject*(Engine&, const std::string& name)>;
    // World point showing a point of the clue picture at its current zoom and offset.
    using PictureMapper = std::function<std::optional<std::pair<float, float>>(Engine&, float x, float y)>;

    static void AddField(const std::string& name, Field field);
    static void AddTargetResolver(TargetResolver resolver);

    // Fields in the order they were added.
    static const std::vector<std::pair<std::string, Field>>& fields();
    // The first resolver's answer, or nullptr.
    static GameObject* ResolveTarget(Engine& engine, const std::string& name);

    static void SetPictureMapper(PictureMapper mapper);
    static std::optional<std::pair<float, float>> PictureToWorld(Engine& engine, float x, float y);
};

}  // namespace engine

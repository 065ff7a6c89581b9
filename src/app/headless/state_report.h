#pragma once
// What the script driver prints: `state`, `dump`, and the game-specific lookups behind its
// targets, `tap-picture` and `reward`.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/math.h"

namespace engine {
class GameObject;
}

namespace app {

class Session;

// "/A/b" by scene path; "PanelName" or "PanelName:child/path" through the game's panels.
// Throws ScriptError for an unknown target.
engine::GameObject* ResolveTarget(Session& session, const std::string& target);

nlohmann::ordered_json StateReport(Session& session);
nlohmann::ordered_json DumpObject(Session& session, engine::GameObject& object);
nlohmann::ordered_json DumpScene(Session& session);
// The object's alpha as drawn: its canvas groups' alphas multiplied down to it.
float EffectiveAlpha(engine::GameObject& object);

// Screenshot coordinates of a point of the clue picture; throws ScriptError without one.
engine::Vec2 PictureToScreen(Session& session, float x, float y);
// The stand-in activity finishes its rewarded video.
void Reward(Session& session);

}  // namespace app

#pragma once
// What is wrong in the build settings (config/game.json) before the game trips on it: each
// section the game reads is an object, of texts (the ads' and the web's) or of whole numbers
// (the game's), and every web address is one a browser opens as a page. A value of another
// kind raises an error each time the game reads it, at every link tap for the web's.
#include <nlohmann/json.hpp>
#include <vector>

#include "base/problem.h"

namespace check {

std::vector<engine::Problem> SettingsProblems(const nlohmann::json& settings, const std::string& file);

}  // namespace check

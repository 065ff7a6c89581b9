#pragma once
// The game's build settings: one JSON file, config/game.json, in the first content folder that
// has one (a --data folder replaces the shipped file as a whole, like every content file).
// Sections group the settings of one part of the game: "ads" holds the ad identifiers and
// routes; store and web addresses and the like get sections of their own.
//
//   auto config = platform::GameConfig::Load(engine.resources().roots(), engine.resources().problems());
//   auto gdt = config.Section("ads/GdtAd");
//   if (auto id = gdt.String("App_ID")) appId = *id;
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/problem.h"

namespace platform {

// A config file that cannot be read or holds a value of the wrong kind; names file and key.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GameConfig {
public:
    static constexpr const char* kFile = "config/game.json";

    GameConfig() = default;  // no settings at all
    GameConfig(nlohmann::json settings, std::string source, std::string where = {});

    // No file in any folder gives empty settings; a broken file throws ConfigError. A refused
    // file (a link out, past its size) is a problem handed to `problems`.
    static GameConfig Load(const std::vector<std::filesystem::path>& roots, engine::ProblemSink& problems = engine::LogProblems());
    static GameConfig Parse(const std::string& text, const std::string& source);

    // The object at a path of keys ("ads/GdtAd"); empty settings when it is absent.
    GameConfig Section(std::string_view path) const;

    bool Has(const std::string& key) const { return settings_.is_object() && settings_.contains(key); }
    // Absent keys give nothing; a value of another kind throws ConfigError.
    std::optional<std::string> String(const std::string& key) const;
    std::optional<int> Int(const std::string& key) const;
    std::optional<bool> Bool(const std::string& key) const;

    const nlohmann::json& json() const { return settings_; }
    // The file the settings came from, empty when there was none.
    const std::string& source() const { return source_; }

private:
    [[noreturn]] void Fail(const std::string& key, const char* wanted) const;

    nlohmann::json settings_ = nlohmann::json::object();
    std::string source_;
    std::string where_;  // path of this section inside the file, "" at the top
};

}  // namespace platform

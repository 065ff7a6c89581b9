/*
 * Turns the build settings file into nested sections and typed values. Load finds the file and
 * hands its text to Parse, which yields the top-level object; Section walks down from there, and
 * the typed getters read single keys. Each GameConfig owns a copy of its part of the JSON, along
 * with the file name and the path walked so far, so that Fail can name the exact place of a wrong
 * value.
 */
#include "content/config/game_config.h"

#include <cstdint>

#include "base/json_file.h"
#include "engine/resources.h"

namespace platform {

GameConfig::GameConfig(nlohmann::json settings, std::string source, std::string where)
    : settings_(std::move(settings)), source_(std::move(source)), where_(std::move(where)) {}

GameConfig GameConfig::Load(const std::vector<std::filesystem::path>& roots, engine::ProblemSink& problems) {
    // Found and read as every content file is: a link out of its folder is refused with a line
    // (the next folder's file is taken), and so is a file past the size limit.
    engine::Resources resources(roots, nullptr, &problems);
    const std::filesystem::path file = resources.LocateIn("config", "game.json");
    if (file.empty()) return {};
    auto text = resources.ReadFile(file, limits::kBuildSettings);
    // A file that was found but gives no text stops here; only a file that was not found counts as
    // empty settings.
    if (!text) throw ConfigError(file.string() + ": cannot be read");
    return Parse(*text, file.string());
}

GameConfig GameConfig::Parse(const std::string& text, const std::string& source) {
    nlohmann::json settings;
    try {
        settings = engine::ParseJson(text, source);
    } catch (const engine::JsonError& e) {
        throw ConfigError(e.what());
    }
    if (!settings.is_object()) throw ConfigError(source + ": expected an object {\"section\": {...}}");
    return GameConfig(std::move(settings), source);
}

GameConfig GameConfig::Section(std::string_view path) const {
    const nlohmann::json* at = &settings_;
    std::string where = where_;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string key(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty keys are skipped, so "/ads//GdtAd" reaches the same section as "ads/GdtAd".
        if (key.empty()) continue;
        where += "/" + key;
        // The walk ends at the first absent key, and the rest of the path goes unchecked. A key
        // that is present but null is not absent: it throws below.
        if (!at->contains(key)) return GameConfig(nlohmann::json::object(), source_, where);
        at = &(*at)[key];
        if (!at->is_object()) throw ConfigError(source_ + ": " + where + " is not a section {...}");
    }
    return GameConfig(*at, source_, where);
}

// Call this only for a key that is present, as the getters do after Has: operator[] on a const
// JSON object must not be given an absent key.
void GameConfig::Fail(const std::string& key, const char* wanted) const {
    throw ConfigError(source_ + ": " + where_ + "/" + key + " should be " + wanted + ", found " + settings_[key].dump());
}

std::optional<std::string> GameConfig::String(const std::string& key) const {
    if (!Has(key)) return std::nullopt;
    const auto& v = settings_[key];
    if (!v.is_string()) Fail(key, "a text \"...\"");
    return v.get<std::string>();
}

std::optional<int> GameConfig::Int(const std::string& key) const {
    if (!Has(key)) return std::nullopt;
    const auto& v = settings_[key];
    // Non-negative numbers are parsed as unsigned and compared as such, since a huge one read as
    // signed could turn negative and pass. 3000000000 is refused, and so is 12.0, which is a float
    // here.
    bool fits = v.is_number_integer() && (v.is_number_unsigned() ? v.get<std::uint64_t>() <= INT32_MAX
                                                                 : v.get<std::int64_t>() >= INT32_MIN && v.get<std::int64_t>() <= INT32_MAX);
    if (!fits) Fail(key, "a whole number");
    return v.get<int>();
}

std::optional<bool> GameConfig::Bool(const std::string& key) const {
    if (!Has(key)) return std::nullopt;
    const auto& v = settings_[key];
    if (!v.is_boolean()) Fail(key, "true or false");
    return v.get<bool>();
}

}  // namespace platform

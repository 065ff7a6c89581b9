/*
 * Checks parsed settings by the kind of each value, carrying on after a problem so that one call
 * lists them all. Two local helpers append to the same list: one fetches a named section and
 * reports it when it is no object, the other checks that a section's values are texts. An absent
 * section is no problem.
 */
#include "check/settings_problems.h"

#include <cctype>

namespace check {

namespace {

bool WebAddress(const std::string& address) {
    std::string scheme = address.substr(0, address.find(':'));
    for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
    return (scheme == "http" || scheme == "https") && address.compare(scheme.size(), 3, "://") == 0;
}

}  // namespace

std::vector<engine::Problem> SettingsProblems(const nlohmann::json& settings, const std::string& file) {
    std::vector<engine::Problem> problems;
    // Null means there is nothing further to check: the section is absent, or was already reported
    // here.
    auto section = [&](const nlohmann::json& parent, const std::string& key, const std::string& at) -> const nlohmann::json* {
        if (!parent.is_object() || !parent.contains(key)) return nullptr;
        const nlohmann::json& s = parent[key];
        if (!s.is_object()) {
            problems.push_back({file, at, "should be a section {...}, found " + s.dump() + "; the game raises an error each time it reads it"});
            return nullptr;
        }
        return &s;
    };
    // With `addresses` set, a text must also be a web address, unless it is empty.
    auto texts = [&](const nlohmann::json& s, const std::string& at, bool addresses) {
        for (auto& [key, value] : s.items()) {
            if (!value.is_string())
                problems.push_back({file, at + "/" + key, "should be a text \"...\", found " + value.dump()});
            else if (addresses && !value.get<std::string>().empty() && !WebAddress(value.get<std::string>()))
                problems.push_back({file, at + "/" + key, "not a web address (http:// or https://): \"" + value.get<std::string>() + "\""});
        }
    };
    if (auto web = section(settings, "web", "/web")) texts(*web, "/web", true);
    // Ads nest one level deeper: a text placed directly under /ads is reported as no section.
    if (auto ads = section(settings, "ads", "/ads"))
        for (auto& [name, value] : ads->items())
            if (auto s = section(*ads, name, "/ads/" + name)) texts(*s, "/ads/" + name, false);
    // The test goes by how the number was parsed: 3 passes, 3.0 does not.
    if (auto game = section(settings, "game", "/game"))
        for (auto& [key, value] : game->items())
            if (!value.is_number_integer()) problems.push_back({file, "/game/" + key, "should be a whole number, found " + value.dump()});
    return problems;
}

}  // namespace check

#pragma once
// Ad identifiers and routes are build settings: the section of the config file named after the
// component class ("ads/GdtAd") gives them. A setting the file names replaces the value the
// scene set; a setting it leaves out keeps the scene's value (or the component's default).
#include <initializer_list>
#include <string>
#include <utility>

namespace engine {
class Engine;
}

namespace ads {

using SettingFields = std::initializer_list<std::pair<const char*, std::string*>>;

// Throws platform::ConfigError for a broken config file or a setting that is not a text.
void ReadAdSettings(engine::Engine& engine, const std::string& section, SettingFields fields);

}  // namespace ads

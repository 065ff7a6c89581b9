/*
 * Each call loads the configuration anew from the engine's content roots and copies the texts it
 * finds through the caller's field pointers.
 */
#include "ads/ad_settings.h"

#include "engine/engine.h"
#include "content/config/game_config.h"

namespace ads {

void ReadAdSettings(engine::Engine& engine, const std::string& section, SettingFields fields) {
    auto settings = platform::GameConfig::Load(engine.resources().roots(), engine.resources().problems()).Section("ads/" + section);
    for (auto& [name, field] : fields)
        if (auto value = settings.String(name)) *field = *value;
}

}  // namespace ads

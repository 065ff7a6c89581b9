/*
 * Asks for the config on every call and reaches the host only with an address that is present and
 * not empty.
 */
#include "screens/common/web_addresses.h"

#include "engine/engine.h"
#include "content/config/game_config.h"

namespace Varo {

void OpenWebAddress(engine::Engine& engine, const std::string& key) {
    auto address = platform::GameConfig::Load(engine.resources().roots(), engine.resources().problems()).Section("web").String(key);
    if (address && !address->empty()) engine.host().OpenUrl(*address);
}

}  // namespace Varo

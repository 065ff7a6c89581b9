#include "app/loop/session.h"
#include "content/localization_manager.h"
#include "standin/standin_activity.h"

namespace app {
std::unique_ptr<platform::JavaBridge> MakeStandinActivity(engine::Engine& engine, bool adNetwork) {
    // The stand-in speaks the language of the game's table, as the phone's activity would.
    return std::make_unique<standin::StandinActivity>(
        engine, [](const std::string& key) { return LocalizationManager::GetInstance().GetValue(key); }, adNetwork);
}
}  // namespace app

/*
 * Makes a standin::StandinActivity on the given engine and hands over its ownership.
 */
#include "app/session.h"
#include "standin/standin_activity.h"

namespace app {
std::unique_ptr<platform::JavaBridge> MakeStandinActivity(engine::Engine& engine) {
    return std::make_unique<standin::StandinActivity>(engine);
}
}  // namespace app

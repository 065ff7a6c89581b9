#include "app/session.h"
#include "platform/standin/standin_activity.h"

namespace app {
std::unique_ptr<platform::JavaBridge> MakeStandinActivity(engine::Engine& engine) {
    return std::make_unique<platform::StandinActivity>(engine);
}
}  // namespace app

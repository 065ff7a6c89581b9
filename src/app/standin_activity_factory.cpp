#include "app/session.h"

namespace app {
// Replaced by the desktop stand-in activity once it exists.
std::unique_ptr<platform::JavaBridge> MakeStandinActivity(engine::Engine&) { return nullptr; }
}  // namespace app

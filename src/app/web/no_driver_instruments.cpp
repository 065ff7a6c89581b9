// The web build's driver draws no screenshots (the browser draws the game) and has no probes.
#include "app/headless/driver_instruments.h"

namespace app {
std::unique_ptr<DriverInstruments> AttachInstruments(Session&, bool) { return nullptr; }
}  // namespace app

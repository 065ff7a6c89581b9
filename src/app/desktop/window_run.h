#pragma once
#include "app/command_line.h"

namespace app {
// The game in a desktop window; returns the exit status.
int RunWindow(const CommandLine& options);
}  // namespace app

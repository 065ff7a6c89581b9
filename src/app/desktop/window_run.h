#pragma once
#include "app/command_line.h"
#include "app/shell_hooks.h"

namespace app {
// The game in a desktop window; returns the exit status.
int RunWindow(const CommandLine& options, const ShellHooks& hooks = {});
}  // namespace app

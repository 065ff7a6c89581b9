#pragma once
#include "app/loop/command_line.h"
#include "app/loop/shell_hooks.h"

namespace app {
// The game in a desktop window; returns the exit status. `hooks.started` may attach the
// benchmark's probes to the session's frame hooks, which the window's loop calls.
int RunWindow(const CommandLine& options, const ShellHooks& hooks = {});
}  // namespace app

#pragma once
#include "app/loop/command_line.h"
#include "app/loop/shell_hooks.h"
#include "app/desktop/window_probes.h"

namespace app {
// The game in a desktop window; returns the exit status.
int RunWindow(const CommandLine& options, const ShellHooks& hooks = {}, const WindowProbes& probes = {});
}  // namespace app

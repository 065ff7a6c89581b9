#pragma once
#include "app/loop/command_line.h"
#include "app/loop/shell_hooks.h"

namespace app {
// Runs a driver script; returns the exit status (0 done, 2 a bad script or scene).
int RunHeadless(const CommandLine& options, const ShellHooks& hooks = {});
// Writes a PNG of the current frame, drawn by the same renderer as the window's.
class Session;
bool WriteScreenshot(Session& session, const std::string& file);
}  // namespace app

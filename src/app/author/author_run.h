#pragma once
#include "app/author/author_session.h"
#include "app/desktop/window_probes.h"
#include "app/loop/command_line.h"

namespace app {
// `pinpoint author DIR`: the game's window with the author overlay on the content folder DIR;
// with --script, the same headless under a driver script; with --check, a contact sheet per
// stage and the overlap warnings. Returns the exit status.
int RunAuthor(const CommandLine& options, const ContentChecker& check, const WindowProbes& probes = {});
}  // namespace app

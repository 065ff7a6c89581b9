#pragma once
// The benchmark's probes of the windowed game, as the window takes them: the first-frame report
// when --report-first-frame asks for it, the frame CPU clock when PINPOINT_FRAME_TIMES names a file.
#include "app/desktop/window_probes.h"
#include "app/loop/command_line.h"

namespace app {

WindowProbes WindowProbesFor(const CommandLine& c);

}  // namespace app

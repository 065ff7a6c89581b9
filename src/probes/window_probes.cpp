#include "probes/window_probes.h"

#include <cstdlib>
#include <string>

#include "probes/first_frame_report.h"
#include "probes/frame_cpu_clock.h"

namespace app {

WindowProbes WindowProbesFor(const CommandLine& c) {
    WindowProbes probes;
    if (c.reportFirstFrame)
        probes.renderer = [](platform::Renderer& presented) {
            ArmFirstFrameReport();
            return std::make_unique<FirstFrameReporter>(presented);
        };
    if (const char* file = std::getenv("PINPOINT_FRAME_TIMES"); file && *file)
        probes.clock = [path = std::string(file)](LoopClock& wall) { return std::make_unique<FrameCpuClock>(wall, path); };
    return probes;
}

}  // namespace app

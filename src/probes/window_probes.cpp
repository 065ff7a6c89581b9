/*
 * Turns the command line and the environment into a function that later installs the chosen hooks
 * on a session, or into an empty result when neither probe is wanted. The choices are captured by
 * value, so the function does not depend on the command line object still existing.
 */
#include "probes/window_probes.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "app/loop/session.h"
#include "probes/first_frame_report.h"
#include "probes/frame_cpu_clock.h"

namespace app {

WindowProbes WindowProbesFor(const CommandLine& c) {
    const bool firstFrame = c.reportFirstFrame;
    const char* file = std::getenv("PINPOINT_FRAME_TIMES");
    // An unset variable and an empty one both become "", which means no frame times.
    const std::string frameTimes = file ? file : "";
    if (!firstFrame && frameTimes.empty()) return {};
    return [firstFrame, frameTimes](Session& session) {
        FrameHooks hooks;
        if (firstFrame) {
            ArmFirstFrameReport();
            hooks.presented = FirstFramePresented;
        }
        if (!frameTimes.empty()) {
            // The session keeps it, so the file is written when the game ends.
            auto clock = std::make_shared<FrameCpuClock>(frameTimes);
            session.Keep(clock);
            // The hooks capture a plain pointer, so they add no owner that would put off the
            // clock's destructor, which writes the file.
            hooks.beforeSleep = [c = clock.get()] { c->FrameEnds(); };
            hooks.afterRest = [c = clock.get()] { c->StepStarts(); };
        }
        session.SetFrameHooks(std::move(hooks));
    };
}

}  // namespace app

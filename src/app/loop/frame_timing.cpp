#include "app/loop/frame_timing.h"

#include <algorithm>

namespace app {

double FrameTiming::StepAt(double now) const {
    const double busy = now - frameStart_ - waited_;
    return std::clamp(busy, 0.0, kMaxStep) + waited_;
}

double FrameTiming::BeginFrame(double now) {
    const double step = StepAt(now);
    frameStart_ = now;
    waited_ = 0;
    return step;
}

double FrameTiming::WaitLength(double now, double dueIn) const {
    if (dueIn < 0) return -1;
    // Waiting adds to the step one for one.
    return std::max(0.0, dueIn - StepAt(now));
}

void FrameTiming::Waited(double from, double to) { waited_ += std::max(0.0, to - from); }

double FrameTiming::PaceSleep(double now, bool presentWaited) const {
    const double spent = now - frameStart_;
    // A vsync'd present that came back early did not wait (a faster display, or none at all).
    if (presentWaited && spent >= kPeriod * 0.75) return 0;
    return std::max(0.0, kPeriod - spent);
}

}  // namespace app

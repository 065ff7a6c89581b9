/*
 * Gets a frame's CPU cost as the difference of two readings: StepStarts takes the wall and CPU
 * clocks, FrameEnds stores the wall start with the CPU time used since, and the destructor writes
 * the pairs out. Both must be called on one thread, because the CPU clock counts only the thread
 * that reads it.
 */
#include "probes/frame_cpu_clock.h"

#include <cstdio>
#include <ctime>

namespace app {

static double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

FrameCpuClock::FrameCpuClock(std::string file) : file_(std::move(file)) { StepStarts(); }

// The constructor calls this too, so the first frame has a start before any rest has ended.
void FrameCpuClock::StepStarts() {
    stepWall_ = Seconds(CLOCK_MONOTONIC);
    stepCpu_ = Seconds(CLOCK_THREAD_CPUTIME_ID);
}

// The loop sleeps after every frame it runs, and waits when it runs none.
void FrameCpuClock::FrameEnds() { frames_.emplace_back(stepWall_, Seconds(CLOCK_THREAD_CPUTIME_ID) - stepCpu_); }

FrameCpuClock::~FrameCpuClock() {
    std::FILE* f = std::fopen(file_.c_str(), "w");
    if (!f) {
        std::fprintf(stderr, "pinpoint: cannot write the frame times to %s\n", file_.c_str());
        return;
    }
    std::fprintf(f, "{\"windowFrames\": [");
    // The comma goes before each entry but the first, so an empty list still closes as valid JSON.
    for (std::size_t i = 0; i < frames_.size(); ++i)
        std::fprintf(f, "%s\n[%.6f, %.9f]", i ? "," : "", frames_[i].first, frames_[i].second);
    std::fprintf(f, "]}\n");
    std::fclose(f);
}

}  // namespace app

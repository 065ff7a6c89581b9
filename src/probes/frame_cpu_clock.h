#pragma once
// The performance benchmark's probe of the windowed game (bench/run, PINPOINT_FRAME_TIMES=FILE):
// told by the window's loop (frame_hooks.h), it notes, for every frame the loop ran, the main
// thread's CPU time from the end of the previous wait or sleep to the sleep after the frame:
// taking the events, the engine frame, building the draw list and drawing it. When it goes,
// FILE gets {"windowFrames": [[CLOCK_MONOTONIC seconds at the frame's start, CPU seconds], ...]}.
#include <string>
#include <utility>
#include <vector>

namespace app {

class FrameCpuClock {
public:
    explicit FrameCpuClock(std::string file);
    ~FrameCpuClock();  // writes the file
    FrameCpuClock(const FrameCpuClock&) = delete;
    FrameCpuClock& operator=(const FrameCpuClock&) = delete;

    // The loop ran a frame and is about to sleep: the frame's time is noted.
    void FrameEnds();
    // A sleep or an idle wait is over: the next frame's time starts.
    void StepStarts();

private:
    std::string file_;
    double stepWall_ = 0, stepCpu_ = 0;
    std::vector<std::pair<double, double>> frames_;
};

}  // namespace app

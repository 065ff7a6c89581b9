#pragma once
// The performance benchmark's probe of the windowed game (bench/run, PINPOINT_FRAME_TIMES=FILE):
// a loop clock that passes everything to the real one and notes, for every frame the loop ran,
// the main thread's CPU time from the end of the previous wait or sleep to the sleep after the
// frame: taking the events, the engine frame, building the draw list and drawing it. When it
// goes, FILE gets {"windowFrames": [[CLOCK_MONOTONIC seconds at the frame's start, CPU seconds], ...]}.
#include <string>
#include <vector>

#include "app/desktop/loop_clock.h"

namespace app {

class FrameCpuClock : public LoopClock {
public:
    FrameCpuClock(LoopClock& inner, std::string file);
    ~FrameCpuClock() override;  // writes the file

    double Now() override { return inner_.Now(); }
    void Sleep(double seconds) override;
    bool WaitForEvent(double seconds) override;

private:
    void StepStarts();

    LoopClock& inner_;
    std::string file_;
    double stepWall_ = 0, stepCpu_ = 0;
    std::vector<std::pair<double, double>> frames_;
};

}  // namespace app

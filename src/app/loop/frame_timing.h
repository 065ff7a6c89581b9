#pragma once
// The desktop loop's arithmetic of time, in wall seconds from any origin: how far a frame moves
// the game on, how long an idle game may wait, and how long to sleep to hold 60 frames a second.
//
// Game time follows the wall clock. A frame that comes late because the machine stalled moves
// the game on by at most kMaxStep, so nothing jumps; time spent waiting idle counts in full,
// so delayed calls fire on time and the game sees the real time between two taps.

namespace app {

class FrameTiming {
public:
    static constexpr double kPeriod = 1.0 / 60.0;
    static constexpr double kMaxStep = 0.1;

    // The first frame, whenever it comes, is one period long.
    explicit FrameTiming(double now) : frameStart_(now - kPeriod) {}

    // The step of a frame that started at `now`.
    double StepAt(double now) const;
    // A frame starts at `now`; returns its step.
    double BeginFrame(double now);

    // How long an idle game may wait from `now` when its next deadline is `dueIn` seconds of
    // game time ahead (negative: nothing is waiting on time). Negative: no limit.
    double WaitLength(double now, double dueIn) const;
    // The game waited idle from `from` to `to`.
    void Waited(double from, double to);

    // What to sleep at `now`, after the frame's work, before the next frame: none when the
    // present waited for the display (`presentWaited`: drawn with vsync) and so took most of a
    // period, else up to kPeriod after the frame's start.
    double PaceSleep(double now, bool presentWaited) const;

private:
    double frameStart_;
    double waited_ = 0;  // idle waiting since the frame started
};

}  // namespace app

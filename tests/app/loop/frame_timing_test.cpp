/*
 * Checks the clock arithmetic of the frame loop with made-up times in seconds, so nothing here
 * really sleeps. BeginFrame closes one frame and returns its step, StepAt reads the step so far
 * without closing it, and Waited reports idle time that must count in full. WaitLength and
 * PaceSleep tell the loop how long it may idle or sleep.
 */
#include "app/loop/frame_timing.h"

#include <gtest/gtest.h>

using app::FrameTiming;

namespace {

constexpr double kFrame = FrameTiming::kPeriod;

// A frame starts at 10 s; `busy` seconds of work or stall follow, then `waited` idle.
struct StepCase {
    const char* what;
    double busy, waited, step;
};

class FrameStep : public testing::TestWithParam<StepCase> {};

TEST_P(FrameStep, MovesTheGameOnByRealTimeWithStallsClamped) {
    const StepCase& c = GetParam();
    FrameTiming t(10);
    // Uses up the first frame, which has a fixed length, so that the step measured below comes
    // from the case alone.
    t.BeginFrame(10);
    if (c.waited > 0) t.Waited(10 + c.busy, 10 + c.busy + c.waited);
    // StepAt must agree with the BeginFrame after it. With 1 busy and 3 waited, the busy second is
    // cut to kMaxStep and the wait is added whole, giving kMaxStep + 3.
    EXPECT_NEAR(t.StepAt(10 + c.busy + c.waited), c.step, 1e-9) << c.what;
    EXPECT_NEAR(t.BeginFrame(10 + c.busy + c.waited), c.step, 1e-9) << c.what;
    EXPECT_NEAR(t.StepAt(10 + c.busy + c.waited), 0, 1e-9) << "a new frame starts from nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameStep,
                         testing::Values(StepCase{"a frame on time", kFrame, 0, kFrame},
                                         StepCase{"a stall of two seconds", 2, 0, FrameTiming::kMaxStep},
                                         StepCase{"five idle seconds count in full", kFrame, 5, kFrame + 5},
                                         StepCase{"a stall before an idle wait", 1, 3, FrameTiming::kMaxStep + 3},
                                         StepCase{"no time at all", 0, 0, 0}));

TEST(FrameTiming, TheFirstFrameIsOnePeriodLong) {
    FrameTiming t(5);
    // No time has passed since construction, yet the step is a full period and not zero.
    EXPECT_NEAR(t.BeginFrame(5), kFrame, 1e-12);
}

TEST(FrameTiming, AnIdleWaitEndsWhenTheNextFrameReachesTheDeadline) {
    FrameTiming t(0);
    t.BeginFrame(0);
    EXPECT_LT(t.WaitLength(kFrame, -1), 0) << "nothing due: no limit";
    // The deadline counts from the frame's start in game time: kFrame has already passed, so 2.0 -
    // kFrame remains.
    const double wait = t.WaitLength(kFrame, 2.0);
    EXPECT_NEAR(wait, 2.0 - kFrame, 1e-9);
    t.Waited(kFrame, kFrame + wait);
    EXPECT_NEAR(t.StepAt(kFrame + wait), 2.0, 1e-9);
    EXPECT_EQ(t.WaitLength(kFrame + wait, 2.0), 0) << "at the deadline";
    EXPECT_EQ(t.WaitLength(kFrame + wait, 1.0), 0) << "past it";
}

TEST(FrameTiming, SleepsToHoldSixtyFramesASecondUnlessThePresentWaited) {
    FrameTiming t(0);
    t.BeginFrame(0);
    // With a period of about 16.7 ms, 4 ms of work leaves about 12.7 ms to sleep.
    EXPECT_NEAR(t.PaceSleep(0.004, false), kFrame - 0.004, 1e-9);
    EXPECT_EQ(t.PaceSleep(0.030, false), 0) << "a slow frame sleeps not at all";
    // About 0.7 ms is still left here, but a present that took nearly the whole period counts as
    // having waited.
    EXPECT_EQ(t.PaceSleep(0.016, true), 0) << "vsync held the frame";
    EXPECT_NEAR(t.PaceSleep(0.004, true), kFrame - 0.004, 1e-9) << "a vsync'd present that did not wait";
}

}  // namespace

#pragma once
// What the benchmark's probes are told of a running game, at the moments every shell shares:
// around each engine frame (the script driver's and the window's), and in the window's loop
// after a frame's picture is presented, before the pacing sleep that follows a frame, and after
// each sleep or idle wait. Any of them may be left empty. Probes only watch: they do no part of
// the game's work.
#include <functional>

namespace app {

struct FrameHooks {
    std::function<void()> before;       // just before an engine frame
    std::function<void()> after;        // just after it
    std::function<void()> presented;    // a picture was presented (before the start-up's next step)
    std::function<void()> beforeSleep;  // a frame ran; the loop is about to sleep to hold its pace
    std::function<void()> afterRest;    // the loop's sleep or idle wait is over

    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }
};

}  // namespace app

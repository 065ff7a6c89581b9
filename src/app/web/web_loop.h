#pragma once
// The page's frame loop, driven by the browser: the page calls Step at each animation frame
// while the game is awake, and Step tells it when to call again. As in the window, a frame runs
// only when something can change and is drawn only when its picture changed; an idle game sleeps
// until input comes (the page wakes it) or its next deadline.
#include "app/loop/frame_timing.h"
#include "app/loop/touch_framer.h"
#include "platform/renderer.h"
#include "platform/common/synthetic_pinch.h"

namespace app {

class Session;

class WebLoop {
public:
    static constexpr double kNextFrame = 0;   // Step: call again at the next animation frame
    static constexpr double kUntilInput = -1;  // only when input comes
    static constexpr double kEnded = -2;       // the game is over

    // `forceRedraw`: draw every frame and never sleep (to measure what sleeping saves).
    WebLoop(Session& session, platform::Renderer& renderer, double now, bool forceRedraw);

    void Touch(const platform::TouchEvent& event) { touches_.Add(event); }
    void Key(const std::string& name);
    // The mouse's made-up pinch, as in the window: wheel steps (> 0 zooms in), or a ctrl+drag
    // whose spread is the pointer's rise since it began.
    platform::SyntheticPinch& pinch() { return pinch_; }
    // The canvas lost its picture (a new size, a picture that arrived): drawn again at the next frame.
    void Redraw() { redraw_ = true; }

    // Runs a frame or not; returns kNextFrame, kUntilInput, kEnded, or seconds to sleep.
    double Step(double now);

private:
    Session& session_;
    platform::Renderer& renderer_;
    FrameTiming timing_;
    TouchFramer touches_;
    platform::SyntheticPinch pinch_;
    platform::DrawList shown_;
    bool forceRedraw_;
    bool redraw_ = true;
    bool sleeping_ = false;
    double sleptFrom_ = 0;
};

}  // namespace app

#pragma once
// The windowed game's frame loop: SDL's events become the game's input, a frame runs at up to
// 60 Hz, and the picture is drawn again only when it changed (or the window needs it). When
// nothing can change (no input, no component wanting frames, no call or routine due, no message
// waiting) the loop waits for the next event or deadline instead of running frames, so an idle
// game costs next to no CPU.
#include "app/desktop/startup_sequence.h"
#include "app/loop/frame_timing.h"
#include "app/loop/touch_framer.h"
#include "platform/renderer.h"
#include "platform/sdl/sdl_input_mapper.h"

namespace app {

class LoopClock;
class Session;

struct LoopOptions {
    bool forceRedraw = false;  // draw every frame at 60 Hz and never wait idle (to measure what waiting saves)
    bool vsync = false;        // the renderer's present waits for the display
};

struct LoopStats {
    long frames = 0;   // engine frames run
    long renders = 0;  // pictures drawn
    long waits = 0;    // idle waits
    double lastWait = 0;  // the last idle wait's limit in seconds, negative for none
};

class DesktopLoop {
public:
    // `view`: the window's size now (later resizes come with their events) and the game's screen;
    // `startup`: what follows the first frames. The session's frame hooks are called at their
    // moments (frame_hooks.h).
    DesktopLoop(Session& session, platform::Renderer& renderer, platform::WindowView view, LoopClock& clock, LoopOptions options = {},
                StartupSequence startup = {});

    // Takes the queued events, then either runs one frame (drawing it when it changed, then
    // sleeping to hold 60 Hz) or waits idle. False once the game is over (the window closed or
    // the game asked to quit).
    bool Step();
    void Run();

    const LoopStats& stats() const { return stats_; }

private:
    void TakeEvents();
    void OnWindowEvent(const SDL_WindowEvent& event);
    void Reshape(int width, int height);
    double DueIn();  // game seconds to the next deadline, negative for none
    bool Idle(double now);
    void WaitIdle(double now);
    void RunFrame(double now);

    Session& session_;
    platform::Renderer& renderer_;
    LoopClock& clock_;
    LoopOptions options_;
    StartupSequence startup_;
    platform::SdlInputMapper input_;
    TouchFramer touches_;
    FrameTiming timing_;
    platform::DrawList shown_;  // what the window shows
    bool redraw_ = true;        // the window lost its picture (shown, exposed, resized) or asked for it (redraw_request.h)
    bool hidden_ = false;       // minimised: nothing to draw on
    bool closed_ = false;
    LoopStats stats_;
};

}  // namespace app

/*
 * Drives the session one step at a time: SDL's events are turned into touches and keys first, then
 * the loop either waits or runs a frame. Touches pass through a framer on their way to the
 * engine's input, while keys are queued there directly. Window events set flags that the rest of
 * the step reads: `redraw_` asks for a drawing, `hidden_` prevents it and `closed_` ends the loop.
 * Otherwise a frame is drawn when its draw list differs from the one shown.
 */
#include "app/desktop/desktop_loop.h"

#include <algorithm>
#include <utility>

#include "app/desktop/loop_clock.h"
#include "app/desktop/redraw_request.h"
#include "app/loop/session.h"
#include "engine/render/draw_list_builder.h"

namespace app {

DesktopLoop::DesktopLoop(Session& session, platform::Renderer& renderer, platform::WindowView view, LoopClock& clock, LoopOptions options,
                         StartupSequence startup)
    : session_(session),
      renderer_(renderer),
      clock_(clock),
      options_(options),
      startup_(std::move(startup)),
      input_(view),
      timing_(clock.Now()) {}

void DesktopLoop::Run() {
    while (Step()) {
    }
}

bool DesktopLoop::Step() {
    TakeEvents();
    if (closed_ || session_.quit()) return false;
    const double now = clock_.Now();
    if (Idle(now)) WaitIdle(now);
    else RunFrame(now);
    // Asked again because the frame just run may have asked to quit.
    return !session_.quit();
}

void DesktopLoop::TakeEvents() {
    engine::Input& in = session_.engine().input();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) closed_ = true;
        if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window);
        if (event.type == SDL_RENDER_DEVICE_RESET) renderer_.DeviceLost();
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET || IsRedrawRequest(event)) redraw_ = true;
        platform::InputBatch batch = input_.Map(event);
        for (auto& t : batch.touches) touches_.Add(t);
        for (auto& k : batch.keys) in.Queue(k);
    }
    // The made-up pinch's events of the coming frame. A tick that brings none while the engine
    // goes on idle changed nothing: its fingers are either landing (events) or down (activity).
    for (auto& t : input_.Tick()) touches_.Add(t);
    for (auto& t : touches_.Take()) in.Queue(t);
}

void DesktopLoop::OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Reshape(event.data1, event.data2);
            [[fallthrough]];
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
            hidden_ = false;
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            closed_ = true;
            break;
        default:
            break;
    }
}

// The game's screen takes the window's new size: the game lays itself out for its shape
// (landscape when wider than tall) and fills the window, with no bars.
void DesktopLoop::Reshape(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (width == session_.options().width && height == session_.options().height) return;
    session_.Resize(width, height);
    input_.SetView({width, height, width, height});
}

double DesktopLoop::DueIn() {
    engine::Engine& e = session_.engine();
    const double due = e.scheduler().NextDue();
    // An overdue call counts as due now: with the game at 12.0, a call due at 12.5 gives 0.5 and
    // one due at 11.9 gives 0.
    return due < 0 ? -1 : std::max(0.0, due - e.time());
}

bool DesktopLoop::Idle(double now) {
    // A pending redraw does not count while hidden: RunFrame clears `redraw_` only when it draws,
    // so it would otherwise keep a minimised window from resting.
    if (options_.forceRedraw || (redraw_ && !hidden_) || touches_.Holding()) return false;
    engine::Engine& e = session_.engine();
    // The engine is asked about the time the next frame would reach, so that what falls due within
    // that step still gets its frame.
    return e.IsIdle(e.time() + timing_.StepAt(now)) && !session_.JavaMessagesWaiting();
}

void DesktopLoop::WaitIdle(double now) {
    const double limit = timing_.WaitLength(now, DueIn());
    ++stats_.waits;
    stats_.lastWait = limit;
    clock_.WaitForEvent(limit);
    FrameHooks::Call(session_.frameHooks().afterRest);
    // The timing is given the clock's time after the wait, not the limit, as an event can end the
    // wait early.
    timing_.Waited(now, clock_.Now());
}

void DesktopLoop::RunFrame(double now) {
    engine::Engine& e = session_.engine();
    const FrameHooks& hooks = session_.frameHooks();
    FrameHooks::Call(hooks.before);
    e.Frame(timing_.BeginFrame(now));
    FrameHooks::Call(hooks.after);
    touches_.NextFrame();
    ++stats_.frames;
    bool presented = false;
    if (!hidden_) {
        platform::DrawList list = engine::BuildDrawList(e.scene(), session_.options().width, session_.options().height);
        if (options_.forceRedraw || redraw_ || list != shown_) {
            startup_.BeforeDraw();
            renderer_.Render(list);
            FrameHooks::Call(hooks.presented);
            startup_.AfterDraw();
            // Replaced only after a drawing, so the next frame's list is compared with what the
            // window really shows.
            shown_ = std::move(list);
            redraw_ = false;
            presented = true;
            ++stats_.renders;
        }
    }
    FrameHooks::Call(hooks.beforeSleep);
    // Only a frame that was presented under vsync can have waited for the display already, so a
    // skipped drawing is paced as if there were no vsync.
    clock_.Sleep(timing_.PaceSleep(clock_.Now(), presented && options_.vsync));
    FrameHooks::Call(hooks.afterRest);
}

}  // namespace app

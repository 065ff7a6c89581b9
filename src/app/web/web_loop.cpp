/*
 * Decides at each Step whether to run a frame, and tells the page how long to wait. Input gathers
 * between steps; a step with nothing to do notes when it fell asleep, and the next one reports
 * that gap to the timing before using it again.
 */
#include "app/web/web_loop.h"

#include <algorithm>

#include "app/loop/session.h"
#include "engine/render/draw_list_builder.h"

namespace app {

WebLoop::WebLoop(Session& session, platform::Renderer& renderer, double now, bool forceRedraw)
    : session_(session), renderer_(renderer), timing_(now), forceRedraw_(forceRedraw) {}

void WebLoop::Key(const std::string& name) { session_.engine().input().Queue(platform::KeyEvent{name}); }

double WebLoop::Step(double now) {
    if (session_.quit()) return kEnded;
    engine::Engine& e = session_.engine();
    if (sleeping_) {
        timing_.Waited(sleptFrom_, now);
        sleeping_ = false;
    }
    // The pinch's touches join the others before Take, so this step can already queue them.
    for (auto& t : pinch_.Tick()) touches_.Add(t);
    for (auto& t : touches_.Take()) e.input().Queue(t);
    const bool idle = !forceRedraw_ && !redraw_ && !touches_.Holding() && e.IsIdle(e.time() + timing_.StepAt(now)) &&
                      !session_.JavaMessagesWaiting();
    if (idle) {
        const double due = e.scheduler().NextDue();
        // No deadline is passed as -1; one already past counts as 0 seconds.
        const double limit = timing_.WaitLength(now, due < 0 ? -1 : std::max(0.0, due - e.time()));
        sleeping_ = true;
        sleptFrom_ = now;
        // A limit of 0 would read as kNextFrame, so a sleep lasts at least 0.001.
        return limit < 0 ? kUntilInput : std::max(limit, 0.001);
    }
    e.Frame(timing_.BeginFrame(now));
    touches_.NextFrame();
    platform::DrawList list = engine::BuildDrawList(e.scene(), session_.options().width, session_.options().height);
    if (forceRedraw_ || redraw_ || list != shown_) {
        renderer_.Render(list);
        shown_ = std::move(list);
        redraw_ = false;
    }
    return session_.quit() ? kEnded : kNextFrame;
}

}  // namespace app

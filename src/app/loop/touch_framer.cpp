/*
 * Sorts touch events into those ready for the coming frame and those held back, with Take and
 * NextFrame called around each frame.
 */
#include "app/loop/touch_framer.h"

#include <algorithm>
#include <utility>

namespace app {

void TouchFramer::Add(const platform::TouchEvent& event) {
    const bool changes = event.kind != platform::TouchEvent::Kind::Move;
    const bool behind = std::any_of(held_.begin(), held_.end(), [&](const platform::TouchEvent& h) { return h.id == event.id; });
    if (behind || (changes && changed_.count(event.id))) {
        held_.push_back(event);
        return;
    }
    ready_.push_back(event);
    if (changes) changed_.insert(event.id);
}

std::vector<platform::TouchEvent> TouchFramer::Take() { return std::exchange(ready_, {}); }

// Held events pass through Add again, so a queued Up, Down, Up of one finger takes three frames.
void TouchFramer::NextFrame() {
    changed_.clear();
    for (const platform::TouchEvent& e : std::exchange(held_, {})) Add(e);
}

}  // namespace app

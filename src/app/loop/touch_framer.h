#pragma once
// Deals the window's touch events out to frames so that a finger lands or lifts at most once a
// frame. The engine sees a touch's phase once a frame, so a quick tap whose press and release
// come between two frames (a touchpad tap, a fast click) would otherwise be lost; here it is a
// press in one frame and a release in the next. Moves ride along with their finger.
#include <set>
#include <vector>

#include "platform/input_events.h"

namespace app {

class TouchFramer {
public:
    void Add(const platform::TouchEvent& event);
    // The coming frame's events, in order.
    std::vector<platform::TouchEvent> Take();
    // A frame ran: held events get their turn.
    void NextFrame();
    bool Holding() const { return !held_.empty(); }

private:
    std::vector<platform::TouchEvent> ready_, held_;
    std::set<int> changed_;  // fingers that landed or lifted in the coming frame
};

}  // namespace app

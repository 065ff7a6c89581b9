// What waits for the first whole frame (the window's sound) runs once, after the first frame
// drawn while the frame could be whole, and not after one during which it only became so.
#include "app/desktop/after_whole_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Notes each frame, and whether the libraries were open by its end (they may arrive during one).
struct Frames : platform::Renderer {
    std::vector<std::string>* events;
    bool whole = false, arriveDuringNext = false;
    void Render(const platform::DrawList&) override {
        if (std::exchange(arriveDuringNext, false)) whole = true;
        events->push_back("frame");
    }
};

TEST(AfterWholeFrame, RunsOnceAfterTheFirstFrameDrawnWhole) {
    std::vector<std::string> events;
    Frames inner;
    inner.events = &events;
    app::AfterWholeFrame after(inner, [&inner] { return inner.whole; }, [&events] { events.push_back("then"); });
    const platform::DrawList list;
    after.Render(list);  // before: not yet
    inner.arriveDuringNext = true;
    after.Render(list);  // whole only by its end: it left something out
    after.Render(list);  // the first whole frame
    after.Render(list);
    EXPECT_EQ(events, (std::vector<std::string>{"frame", "frame", "frame", "then", "frame"}));
}

}  // namespace

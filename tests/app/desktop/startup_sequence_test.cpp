// The window's start-up steps run once each, in their order, after the first frame drawn while
// they were ready, and not after one during which they only became so.
#include "app/desktop/startup_sequence.h"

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

TEST(StartupSequence, AStepRunsOnceAfterTheFirstFrameDrawnWhileItWasReady) {
    std::vector<std::string> events;
    Frames inner;
    inner.events = &events;
    app::StartupSequence startup(inner, {{[&inner] { return inner.whole; }, [&events] { events.push_back("then"); }}});
    const platform::DrawList list;
    startup.Render(list);  // before: not yet
    inner.arriveDuringNext = true;
    startup.Render(list);  // whole only by its end: it left something out
    startup.Render(list);  // the first whole frame
    startup.Render(list);
    EXPECT_EQ(events, (std::vector<std::string>{"frame", "frame", "frame", "then", "frame"}));
}

TEST(StartupSequence, EachStepWaitsForTheOneBeforeItOneFrameApart) {
    std::vector<std::string> events;
    Frames inner;
    inner.events = &events;
    inner.whole = true;  // the second step is ready from the start
    app::StartupSequence startup(inner, {{{}, [&events] { events.push_back("libraries"); }},
                                         {[&inner] { return inner.whole; }, [&events] { events.push_back("sound"); }}});
    const platform::DrawList list;
    for (int i = 0; i < 3; ++i) startup.Render(list);
    EXPECT_EQ(events, (std::vector<std::string>{"frame", "libraries", "frame", "sound", "frame"}));
}

}  // namespace

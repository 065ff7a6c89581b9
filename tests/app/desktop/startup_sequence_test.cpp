// The window's start-up steps run once each, in their order, after the first frame drawn while
// they were ready, and not after one during which they only became so.
#include "app/desktop/startup_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Notes each frame drawn between the sequence's two moments, and whether the libraries were
// open by its end (they may arrive during one).
struct Frames {
    std::vector<std::string>* events;
    bool whole = false, arriveDuringNext = false;
    void Draw(app::StartupSequence& startup) {
        startup.BeforeDraw();
        if (std::exchange(arriveDuringNext, false)) whole = true;
        events->push_back("frame");
        startup.AfterDraw();
    }
};

TEST(StartupSequence, AStepRunsOnceAfterTheFirstFrameDrawnWhileItWasReady) {
    std::vector<std::string> events;
    Frames inner;
    inner.events = &events;
    app::StartupSequence startup({{[&inner] { return inner.whole; }, [&events] { events.push_back("then"); }}});
    inner.Draw(startup);  // before: not yet
    inner.arriveDuringNext = true;
    inner.Draw(startup);  // whole only by its end: it left something out
    inner.Draw(startup);  // the first whole frame
    inner.Draw(startup);
    EXPECT_EQ(events, (std::vector<std::string>{"frame", "frame", "frame", "then", "frame"}));
}

TEST(StartupSequence, EachStepWaitsForTheOneBeforeItOneFrameApart) {
    std::vector<std::string> events;
    Frames inner;
    inner.events = &events;
    inner.whole = true;  // the second step is ready from the start
    app::StartupSequence startup({{{}, [&events] { events.push_back("libraries"); }},
                                         {[&inner] { return inner.whole; }, [&events] { events.push_back("sound"); }}});
    for (int i = 0; i < 3; ++i) inner.Draw(startup);
    EXPECT_EQ(events, (std::vector<std::string>{"frame", "libraries", "frame", "sound", "frame"}));
}

}  // namespace

#include "app/loop/touch_framer.h"

#include <gtest/gtest.h>

#include <string>

using Kind = platform::TouchEvent::Kind;

namespace {

// Frames as text: "D0 M0 | U0" is a frame with finger 0 landing and moving, then one lifting it.
std::string Deal(const std::vector<platform::TouchEvent>& events) {
    app::TouchFramer framer;
    for (auto& e : events) framer.Add(e);
    std::string frames;
    for (int frame = 0; frame < 10; ++frame) {
        auto got = framer.Take();
        if (got.empty() && !framer.Holding()) break;
        if (frame) frames += " | ";
        for (std::size_t i = 0; i < got.size(); ++i) {
            if (i) frames += " ";
            frames += std::string(1, "DMUC"[int(got[i].kind)]) + std::to_string(got[i].id);
        }
        framer.NextFrame();
    }
    return frames;
}

platform::TouchEvent E(Kind kind, int id) { return {kind, id, 10, 20}; }

TEST(TouchFramer, AFingerLandsOrLiftsOnceAFrame) {
    const struct {
        std::vector<platform::TouchEvent> events;
        const char* frames;
    } cases[] = {
        {{E(Kind::Down, 0), E(Kind::Up, 0)}, "D0 | U0"},                               // a quick tap
        {{E(Kind::Down, 0), E(Kind::Move, 0), E(Kind::Up, 0)}, "D0 M0 | U0"},          // moves ride along
        {{E(Kind::Down, 0), E(Kind::Up, 0), E(Kind::Move, 0)}, "D0 | U0 M0"},          // later ones keep their order
        {{E(Kind::Down, 0), E(Kind::Up, 0), E(Kind::Down, 0), E(Kind::Up, 0)}, "D0 | U0 | D0 | U0"},  // a double click
        {{E(Kind::Down, 0), E(Kind::Down, 100), E(Kind::Down, 101)}, "D0 D100 D101"},  // fingers apart
        {{E(Kind::Down, 1), E(Kind::Up, 1), E(Kind::Down, 2), E(Kind::Cancel, 2)}, "D1 D2 | U1 C2"},
    };
    for (auto& c : cases) EXPECT_EQ(Deal(c.events), c.frames);
}

}  // namespace

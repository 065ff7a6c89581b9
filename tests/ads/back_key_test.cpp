// The phone's back key on each bridge: the first press shows the toast and opens a 1.5-second
// window, a second press inside it quits.
#include "ad_fixture.h"

namespace {

using ads_test::AdFixture;
using ads_test::AdScene;
using ads_test::Calls;
using ads_test::Lines;

const char* kToast = "再次按下返回退出!";

struct Case {
    const char* name;
    bool activity;
    std::vector<int> pressFrames;  // frames after the first press at which the key goes down
    int framesAfter;
    int toasts;
    bool quits;
};

const Case kCases[] = {
    {"OnePressHeld", true, {0}, 120, 1, false},
    {"TwoPresses1sApart", true, {0, 60}, 1, 1, true},
    {"TwoPresses2sApart", true, {0, 120}, 1, 2, false},
    {"ThreePresses2sThen1sApart", true, {0, 120, 180}, 1, 2, true},
    {"JustInsideTheWindow", true, {0, 89}, 1, 1, true},
    {"NoActivityTwoPresses1sApart", false, {0, 60}, 1, 0, true},
    {"NoActivityTwoPresses2sApart", false, {0, 120}, 1, 0, false},
};

class BackKey : public AdFixture, public ::testing::WithParamInterface<std::tuple<Case, bool>> {};

TEST_P(BackKey, FirstPressToastsSecondInsideTheWindowQuits) {
    auto [c, gdt] = GetParam();
    Open(AdScene{.gdt = gdt, .csj = !gdt}, c.activity);
    SettleStartUp();
    int at = 0;
    for (int press : c.pressFrames) {
        s->Frames(press - at);
        s->Key("back");  // down for one frame: a held key goes down once
        at = press + 1;
    }
    s->Frames(c.framesAfter);
    auto report = Take();
    EXPECT_EQ(report.toasts, Lines(std::size_t(c.toasts), kToast));
    Calls toastCalls(std::size_t(c.toasts), {"makeToast", kToast});
    EXPECT_EQ(report.javaCalls, toastCalls);
    EXPECT_EQ(s->quit(), c.quits);
}

INSTANTIATE_TEST_SUITE_P(BothBridges, BackKey, ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_Gdt" : "_Csj");
                         });

// The two bridges share the press and its window: one toast, and the second press quits.
TEST_F(AdFixture, WithBothBridgesOnePressGivesOneToast) {
    Open();
    SettleStartUp();
    s->Key("back");
    EXPECT_EQ(Take().toasts, Lines(1, kToast));
    EXPECT_FALSE(s->quit());
    s->Frames(30);
    s->Key("back");
    EXPECT_TRUE(s->quit());
}

}  // namespace

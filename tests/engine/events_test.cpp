// Taps through the event system: topmost target, click threshold, hidden panels, masks.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/probe_components.h"
#include "engine/widgets/canvas_group.h"
#include "support/content_folder.h"

using probe::Journal;

namespace {

// Screen 640x1136. "Below" fills the screen; "Panel" covers it too and lies on top, with a
// small "Inner" target; "Masked" is a target mostly outside its mask's window.
const char* kScene = R"({"objects": [
 {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
   {"name": "Below", "rect": {"anchorMin": [0,0], "anchorMax": [1,1], "sizeDelta": [0,0]},
    "components": [{"type": "Image"}, {"type": "ClickTarget"}]},
   {"name": "Panel", "rect": {"anchorMin": [0,0], "anchorMax": [1,1], "sizeDelta": [0,0]},
    "components": [{"type": "Image"}, {"type": "CanvasGroup"}, {"type": "ClickTarget"}], "children": [
      {"name": "Inner", "rect": {"anchoredPosition": [0,0], "sizeDelta": [100,100]},
       "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "/Log", "method": "Ping"}]}],
       "children": [{"name": "Label", "rect": {"anchorMin": [0,0], "anchorMax": [1,1], "sizeDelta": [0,0]},
                     "components": [{"type": "Text", "text": "OK"}]}]}]},
   {"name": "Window", "rect": {"anchoredPosition": [0,300], "sizeDelta": [100,100]}, "components": [{"type": "Mask"}],
    "children": [{"name": "Masked", "rect": {"anchoredPosition": [100,0], "sizeDelta": [300,100]},
                  "components": [{"type": "Image"}, {"type": "ClickTarget"}]}]}
 ]},
 {"name": "Log", "components": [{"type": "Recorder"}]}
]})";

class Events : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("Scenes/Main.json", kScene);
        session = folder.Open();
        session->Start();
        session->Frames(1);
        Journal().clear();
    }
    void Hide(const char* name) {
        auto* g = session->engine().scene().FindByName(name)->GetComponent<engine::CanvasGroup>();
        g->alpha = 0;
        g->blocksRaycasts = false;
    }
    testing_support::ContentFolder folder;
    std::unique_ptr<app::Session> session;
};

TEST_F(Events, TheTopmostTargetTakesTheTapAndTheButtonAboveItsLabel) {
    session->Tap(320, 568);  // the centre: Inner's button (its label takes no taps)
    session->Tap(20, 20);    // only the panel
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Log.Ping@3", "Panel.Click(20,1116)"}));
}

TEST_F(Events, AHiddenPanelLetsTapsThroughToWhatLiesBelow) {
    Hide("Panel");
    session->Tap(320, 568);
    EXPECT_EQ(Journal(), std::vector<std::string>{"Below.Click(320,568)"});
}

TEST_F(Events, APressMovedPastTheThresholdIsNoTap) {
    const float x = 20, y = 20;
    struct Case {
        float moveBy;
        bool clicks;
    };
    for (Case c : {Case{9, true}, Case{10, false}, Case{40, false}}) {
        Journal().clear();
        session->Down(0, x, y);
        session->Frames(1);
        session->Move(0, x + c.moveBy, y);
        session->Frames(1);
        session->Up(0, x + c.moveBy, y);
        session->Frames(1);
        EXPECT_EQ(Journal().size(), c.clicks ? 1u : 0u) << "moved by " << c.moveBy;
    }
}

TEST_F(Events, AReleaseOverAnotherTargetIsNoTap) {
    session->Down(0, 320, 568);
    session->Frames(1);
    session->Up(0, 320, 568 + 8);  // moved a little, still over Inner
    session->Frames(1);
    EXPECT_EQ(Journal().size(), 1u);
    Journal().clear();
    session->Down(0, 365, 568);  // inside Inner near its right edge
    session->Frames(1);
    session->Up(0, 374, 568);    // 9 px: under the threshold but outside Inner
    session->Frames(1);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(Events, AFingerThatLandsAndLiftsBetweenTwoFramesStillTaps) {
    session->Down(0, 20, 20);
    session->Up(0, 20, 20);
    session->Frames(1);
    EXPECT_TRUE(Journal().empty()) << "down in this frame, up in the next";
    session->Frames(1);
    EXPECT_EQ(Journal(), std::vector<std::string>{"Panel.Click(20,1116)"});
}

TEST_F(Events, MasksClipTaps) {
    // Masked spans x 270..570; only its part inside the window (x 270..370) takes taps.
    session->Tap(360, 268);  // inside the window and the target
    session->Tap(450, 268);  // on the target, outside the window: reaches the panel instead
    ASSERT_EQ(Journal().size(), 2u);
    EXPECT_EQ(Journal()[0], "Masked.Click(360,868)");
    EXPECT_EQ(Journal()[1], "Panel.Click(450,868)");
}

}  // namespace

// The picture's gestures: one finger drags it while zoomed in, two fingers zoom it between 1.0
// and 2.5, and lifting the first finger ends a gesture.
#include "engine/engine.h"
#include "platform/input_events.h"
#include "play_fixture.h"

namespace play_test {
namespace {

using nlohmann::json;

class ClueImageGestures : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        LaunchAt({1, 1, 1});
        PlayToPicture();
    }
    double Zoom() { return Picture()["zoom"].get<double>(); }
    json Offset() { return Picture()["offset"]; }
    void Cancel(int id, float x, float y) {
        s->engine().input().Queue(platform::TouchEvent{platform::TouchEvent::Kind::Cancel, id, x, 1136 - y});
    }
    // Both fingers to distance `d` about (320, 300) and a frame.
    void MoveBoth(float d) {
        s->Move(0, 320 - d / 2, 300);
        s->Move(1, 320 + d / 2, 300);
        s->Frames(1);
    }
};

TEST_F(ClueImageGestures, AtTheFullViewADragDoesNothing) {
    DragBy(100, 100);
    EXPECT_EQ(Offset(), (json{0.0, 0.0}));
}

TEST_F(ClueImageGestures, TheDragFollowsTheFingerFromItsSecondFrame) {
    PinchBy(100);
    s->Down(0, 200, 400);
    s->Frames(1);
    s->Move(0, 230, 380);
    s->Frames(1);
    EXPECT_EQ(Offset(), (json{0.0, 0.0})) << "the first moved frame only records";
    s->Move(0, 250, 360);
    s->Frames(1);
    EXPECT_EQ(Offset(), (json{20.0, 20.0})) << "then one to one with the finger, y up";
    s->Up(0, 250, 360);
    s->Frames(1);
}

TEST_F(ClueImageGestures, TheDragStopsAtThePicturesEdges) {
    PinchBy(100);  // zoom 2: 300 units sideways, 400 up or down
    DragBy(500, -700);
    EXPECT_EQ(Offset(), (json{300.0, -400.0}));
    PinchBy(50);  // zoom 2.5: 450 and 600
    DragBy(1000, 1000);
    EXPECT_EQ(Offset(), (json{450.0, 600.0}));
    DragBy(-2000, -2000);
    EXPECT_EQ(Offset(), (json{-450.0, -600.0}));
    PinchBy(-100);  // zoom 1.5: pulled back to 150 and 200
    EXPECT_EQ(Offset(), (json{-150.0, -200.0}));
}

TEST_F(ClueImageGestures, APinchStepsTheZoomByTheChangeOverAHundredWithinItsRange) {
    PinchBy(50);
    EXPECT_EQ(Zoom(), 1.5);
    PinchBy(100);
    EXPECT_EQ(Zoom(), 2.5);
    PinchBy(30);
    EXPECT_EQ(Zoom(), 2.5) << "never above 2.5";
    DragBy(1000, -1000);
    EXPECT_EQ(Offset(), (json{450.0, -600.0}));
    PinchBy(-350);
    EXPECT_EQ(Zoom(), 1.0) << "never below 1.0";
    EXPECT_EQ(Offset(), (json{0.0, 0.0})) << "a zoom-out to 1 forces the full view";
}

TEST_F(ClueImageGestures, TheFirstPinchFrameOnlyRecords) {
    s->Down(0, 220, 300);
    s->Down(1, 420, 300);
    s->Frames(1);
    MoveBoth(260);
    EXPECT_EQ(Zoom(), 1.0);
    MoveBoth(310);
    EXPECT_EQ(Zoom(), 1.5);
    s->Up(0, 165, 300);
    s->Up(1, 475, 300);
    s->Frames(1);
}

TEST_F(ClueImageGestures, ZoomingOutRefitsEachAxisZoomingInLeavesThePicture) {
    struct Case {
        float x, y;      // offset at zoom 2
        float change;    // pinch
        double zoom;
        float rx, ry;    // offset after
    };
    const Case cases[] = {
        {100, 0, -10, 1.9, 0, 0},        // inside the new limits: centred
        {300, 0, -10, 1.9, 270, 0},      // past them: pulled back to 270
        {-300, 400, -10, 1.9, -270, 360},
        {300, 100, -10, 1.9, 270, 0},    // each axis by itself
        {100, 50, 20, 2.2, 100, 50},     // zooming in never moves the picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y) + " by " + std::to_string(c.change));
        LaunchAt({1, 1, 1});
        PlayToPicture();
        PinchBy(100);
        DragBy(c.x, c.y);
        ASSERT_EQ(Offset(), (json{c.x, c.y}));
        PinchBy(c.change);
        EXPECT_EQ(Zoom(), c.zoom);
        EXPECT_EQ(Offset(), (json{c.rx, c.ry}));
    }
}

TEST_F(ClueImageGestures, LiftingTheSecondFingerKeepsTheLastDistanceLiftingTheFirstClearsIt) {
    struct Case {
        int lifted;
        double zoom;
    };
    for (const Case& c : {Case{1, 2.0}, Case{0, 1.5}}) {
        SCOPED_TRACE(c.lifted);
        LaunchAt({1, 1, 1});
        PlayToPicture();
        s->Down(0, 220, 300);
        s->Down(1, 420, 300);
        s->Frames(1);
        MoveBoth(200);
        MoveBoth(250);  // zoom 1.5, last distance 250
        ASSERT_EQ(Zoom(), 1.5);
        float x = c.lifted == 0 ? 320 - 125 : 320 + 125;
        s->Up(c.lifted, x, 300);
        s->Frames(1);
        s->Down(c.lifted, x + (c.lifted == 0 ? -25 : 25), 300);  // back down, the fingers 300 apart
        s->Frames(1);
        MoveBoth(300);  // against the kept 250 a step of 0.5; with nothing kept it only records
        EXPECT_EQ(Zoom(), c.zoom);
        s->Up(0, 170, 300);
        s->Up(1, 470, 300);
        s->Frames(1);
    }
}

TEST_F(ClueImageGestures, ACancelledTouchIsNoRelease) {
    PinchBy(100);
    s->Down(0, 200, 400);
    s->Frames(1);
    s->Move(0, 200, 400);
    s->Frames(1);  // records (200, 400)
    Cancel(0, 200, 400);
    s->Frames(1);
    s->Down(0, 230, 400);
    s->Frames(1);
    s->Move(0, 230, 400);
    s->Frames(1);
    EXPECT_EQ(Offset(), (json{30.0, 0.0})) << "the drag goes on from the cancelled finger's last point";
    s->Up(0, 230, 400);
    s->Frames(1);
    // A lifted finger, by contrast, starts the next drag afresh.
    s->Down(0, 300, 400);
    s->Frames(1);
    s->Move(0, 300, 400);
    s->Frames(1);
    EXPECT_EQ(Offset(), (json{30.0, 0.0}));
    s->Up(0, 300, 400);
    s->Frames(1);
}

TEST_F(ClueImageGestures, APinchWorksAnywhereAlsoOverAnotherPanel) {
    TapObject("GamePanel:UI/HintBtn");
    ASSERT_TRUE(Shown("HintPanel"));
    PinchBy(100);
    EXPECT_EQ(Zoom(), 2.0);
}

}  // namespace
}  // namespace play_test

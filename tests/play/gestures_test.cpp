// The picture's gestures: one finger drags it while zoomed in, two fingers zoom it between 1.0
// and 2.5 by the ratio of their distances about the point between them, and lifting the first
// finger ends a gesture.
#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "platform/input_events.h"
#include "platform/common/synthetic_pinch.h"
#include "app/headless/state_report.h"
#include "play/varo_you_xi_image.h"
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
    DragBy(2000, 2000);
    EXPECT_EQ(Offset(), (json{450.0, 600.0}));
    DragBy(-2000, -2000);
    EXPECT_EQ(Offset(), (json{-450.0, -600.0}));
    PinchBy(-40);  // zoom 1.5: pulled back to 150 and 200
    EXPECT_EQ(Zoom(), 1.5);
    EXPECT_EQ(Offset(), (json{-150.0, -200.0}));
}

TEST_F(ClueImageGestures, APinchScalesTheZoomByTheFingersDistanceRatioWithinItsRange) {
    PinchBy(50);  // 100 to 150 pixels apart
    EXPECT_EQ(Zoom(), 1.5);
    PinchBy(-20);  // 100 to 80: four fifths of the zoom
    EXPECT_EQ(Zoom(), 1.2);
    PinchBy(100);
    EXPECT_EQ(Zoom(), 2.4);
    PinchBy(30);
    EXPECT_EQ(Zoom(), 2.5) << "never above 2.5";
    DragBy(1000, -1000);
    EXPECT_EQ(Offset(), (json{450.0, -600.0}));
    PinchBy(-90);
    EXPECT_EQ(Zoom(), 1.0) << "never below 1.0";
    EXPECT_EQ(Offset(), (json{0.0, 0.0})) << "a zoom-out to 1 forces the full view";
}

TEST_F(ClueImageGestures, TheFirstPinchFrameOnlyRecords) {
    s->Down(0, 220, 300);
    s->Down(1, 420, 300);
    s->Frames(1);
    MoveBoth(200);
    EXPECT_EQ(Zoom(), 1.0);
    MoveBoth(300);
    EXPECT_EQ(Zoom(), 1.5);
    s->Up(0, 170, 300);
    s->Up(1, 470, 300);
    s->Frames(1);
}

TEST_F(ClueImageGestures, LiftingTheSecondFingerKeepsTheLastDistanceLiftingTheFirstClearsIt) {
    struct Case {
        int lifted;
        double zoom;
    };
    for (const Case& c : {Case{1, 1.8}, Case{0, 1.5}}) {
        SCOPED_TRACE(c.lifted);
        LaunchAt({1, 1, 1});
        PlayToPicture();
        s->Down(0, 220, 300);
        s->Down(1, 420, 300);
        s->Frames(1);
        MoveBoth(200);
        MoveBoth(300);  // zoom 1.5, last distance 300
        ASSERT_EQ(Zoom(), 1.5);
        float x = c.lifted == 0 ? 320 - 150 : 320 + 150;
        s->Up(c.lifted, x, 300);
        s->Frames(1);
        s->Down(c.lifted, x + (c.lifted == 0 ? -30 : 30), 300);  // back down, the fingers 360 apart
        s->Frames(1);
        MoveBoth(360);  // against the kept 300 a step of 360 / 300; with nothing kept it only records
        EXPECT_EQ(Zoom(), c.zoom);
        s->Up(0, 140, 300);
        s->Up(1, 500, 300);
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

// The picture point under the fingers' midpoint stays under it as they spread or close, at every
// zoom, offset and screen density; where the pan limits stop the picture, it stands at them.
class ClueImagePinchAnchor : public PlayTest {};

TEST_F(ClueImagePinchAnchor, ThePointBetweenTheFingersStaysUnderThem) {
    struct Case {
        int width, height;  // screen pixels: 1, 1.6875 and 3 pixels a layout unit
        float zoomChange;   // PinchBy from the full view before the gesture
        float dx, dy;       // then a drag, screen pixels
        float mx, my;       // the midpoint from the window's centre, layout units, y up
        float d0, d1;       // the fingers' distance, layout units
    };
    const Case cases[] = {
        {640, 1136, 0, 0, 0, 100, 150, 100, 200},       // from the full view, twice as far apart
        {640, 1136, 100, 120, -80, -150, -200, 160, 240},
        {640, 1136, 50, 0, 0, 200, 300, 200, 120},       // closing: zooming out about the fingers
        {1080, 1920, 0, 0, 0, -120, 250, 80, 200},
        {1080, 1920, 80, -100, 60, 60, -90, 150, 200},
        {1920, 3408, 0, 0, 0, 140, -260, 100, 180},
        {1920, 3408, 100, 300, 300, -200, 100, 240, 160},
        {640, 1136, 100, 0, 0, 290, 390, 100, 125},      // at the corner
        {1920, 3408, 120, 0, 0, -280, -380, 100, 400},   // past the largest zoom: clamped at 2.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " midpoint " + std::to_string(c.mx) + ", " +
                     std::to_string(c.my) + " from " + std::to_string(c.d0) + " to " + std::to_string(c.d1));
        options.width = c.width;
        options.height = c.height;
        LaunchAt({1, 1, 1});
        PlayToPicture();
        if (c.zoomChange != 0) PinchBy(c.zoomChange);
        if (c.dx != 0 || c.dy != 0) DragBy(c.dx, c.dy);
        auto& image = *Object("GamePanel:UI/GameImageMask/GameImage").GetComponent<Varo::VaroYouXiImage>();
        const float scale = std::min(c.width / 640.0f, c.height / 1136.0f);
        const engine::Vec2 centre = s->ScreenCentre(Object("GamePanel:UI/GameImageMask"));  // y down
        const engine::Vec2 mid{centre.x + c.mx * scale, centre.y - c.my * scale};
        auto under = [&] {
            engine::Vec3 w = s->engine().ScreenToWorldPoint({mid.x, float(c.height) - mid.y, 0});
            return image.WorldToPicture(w);
        };
        const double z0 = image.zoom();
        const engine::Vec2 held = under();
        auto fingers = [&](void (app::Session::*touch)(int, float, float), float d) {
            (s.get()->*touch)(0, mid.x - d * scale / 2, mid.y);
            (s.get()->*touch)(1, mid.x + d * scale / 2, mid.y);
            s->Frames(1);
        };
        fingers(&app::Session::Down, c.d0);
        fingers(&app::Session::Move, c.d0);  // records
        for (int step = 1; step <= 4; ++step) fingers(&app::Session::Move, c.d0 + (c.d1 - c.d0) * float(step) / 4);
        const double zoom = std::clamp(z0 * c.d1 / c.d0, 1.0, 2.5);
        EXPECT_NEAR(image.zoom(), zoom, 1e-4) << "the zoom follows the ratio of the distances";
        const engine::Vec2 now = under(), offset = image.offset();
        const float limits[] = {300 * (float(zoom) - 1), 400 * (float(zoom) - 1)};
        const float heldAxis[] = {held.x, held.y}, nowAxis[] = {now.x, now.y}, offsetAxis[] = {offset.x, offset.y};
        for (int axis = 0; axis < 2; ++axis) {
            if (std::fabs(std::fabs(offsetAxis[axis]) - limits[axis]) < 1e-3f && std::fabs(nowAxis[axis] - heldAxis[axis]) > 1)
                continue;  // stopped by the pan limit on this axis
            EXPECT_NEAR(nowAxis[axis], heldAxis[axis], 1.0) << "axis " << axis;
        }
        EXPECT_LE(std::fabs(offset.x), limits[0] + 1e-3f);
        EXPECT_LE(std::fabs(offset.y), limits[1] + 1e-3f);
        fingers(&app::Session::Up, c.d1);
    }
}

TEST_F(ClueImagePinchAnchor, SpreadingAtACornerKeepsItsPointUnderTheFingers) {
    LaunchAt({1, 1, 1});
    PlayToPicture();
    const engine::Vec2 centre = s->ScreenCentre(Object("GamePanel:UI/GameImageMask"));
    // Fingers near the window's top right corner, spreading from zoom 1 to 2: the picture point
    // under them moves out to twice its distance from the centre, and the picture back by as much.
    const float mx = centre.x + 280, my = centre.y - 380;
    s->Down(0, mx - 50, my);
    s->Down(1, mx + 50, my);
    s->Frames(1);
    s->Move(0, mx - 50, my);
    s->Move(1, mx + 50, my);
    s->Frames(1);
    s->Move(0, mx - 100, my);
    s->Move(1, mx + 100, my);
    s->Frames(1);
    EXPECT_EQ(Picture()["zoom"], 2.0);
    EXPECT_EQ(Picture()["offset"], (json{-280.0, -380.0})) ;
    s->Up(0, mx - 100, my);
    s->Up(1, mx + 100, my);
    s->Frames(1);
}

// The mouse's made-up fingers (the window's and the page's wheel and ctrl+drag) land about the
// cursor: the wheel zooms about the point under it.
TEST_F(ClueImagePinchAnchor, TheWheelZoomsAboutTheCursor) {
    struct Case {
        float x, y;  // the cursor, picture units
        int steps;   // wheel steps, + in
    };
    for (const Case& c : {Case{150, 200, 3}, Case{-220, -300, 5}, Case{80, -120, 2}}) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        LaunchAt({1, 1, 1});
        PlayToPicture();
        auto& image = *Object("GamePanel:UI/GameImageMask/GameImage").GetComponent<Varo::VaroYouXiImage>();
        const engine::Vec2 cursor = app::PictureToScreen(*s, c.x, c.y);  // y down
        const platform::Point at{cursor.x, 1136 - cursor.y};
        auto under = [&] { return image.WorldToPicture(s->engine().ScreenToWorldPoint({at.x, at.y, 0})); };
        platform::SyntheticPinch pinch;
        pinch.Wheel(at, c.steps);
        for (int frame = 0; frame < 60 && pinch.Active(); ++frame) {
            for (auto& e : pinch.Tick()) s->engine().input().Queue(e);
            s->Frames(1);
        }
        EXPECT_GT(image.zoom(), 1.15f) << "each wheel step spreads the fingers a tenth";
        const engine::Vec2 now = under();
        EXPECT_NEAR(now.x, c.x, 1.0);
        EXPECT_NEAR(now.y, c.y, 1.0);
    }
}

}  // namespace
}  // namespace play_test

/*
 * Feeds SDL events through the real queue into SdlInputMapper and checks the touches and key names
 * that come out. Mouse and finger input is returned by Map at once, with y counted upwards; wheel
 * steps and ctrl-drags become a two-finger pinch whose touches come out of Tick, a frame at a
 * time. PinchWatcher plays the receiving side of that pinch, adding up the zoom from the frames.
 * Touch ids tell the sources apart: 0 for the mouse, 1 and up for fingers, 100 and 101 for the
 * pinch.
 */
#include "platform/sdl/sdl_input_mapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using platform::InputBatch;
using platform::SdlInputMapper;
using platform::TouchEvent;
using Kind = platform::TouchEvent::Kind;

namespace {

// Events go through SDL's own queue, as in the game, with the dummy video driver (no display).
class InputMapping : public testing::Test {
protected:
    void SetUp() override {
        // The driver has to be chosen before the video subsystem starts, since SDL reads the
        // variable at that point.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Drops events left from start-up or an earlier test, which would otherwise be mapped
        // along with the test's own.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }

    // Pushes the events, then maps whatever the queue gives back.
    InputBatch Through(SdlInputMapper& mapper, std::vector<SDL_Event> events) {
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on failure, so comparing with 1 catches both ways of losing one.
        for (SDL_Event& e : events) EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        InputBatch all;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            InputBatch one = mapper.Map(e);
            // Results are joined in queue order, so a test can index the touches across all the
            // events it pushed.
            all.touches.insert(all.touches.end(), one.touches.begin(), one.touches.end());
            all.keys.insert(all.keys.end(), one.keys.begin(), one.keys.end());
        }
        return all;
    }

    static SDL_Event Button(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // `held` sets the left-button bit that a motion carries with it, independent of any button
    // event; this is how a test shows a release that was never delivered.
    static SDL_Event Motion(int x, int y, bool held) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = held ? SDL_BUTTON_LMASK : 0;
        return e;
    }
    static SDL_Event Wheel(int steps, int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = steps;
        e.wheel.preciseY = float(steps);
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        e.wheel.mouseX = x;
        e.wheel.mouseY = y;
        return e;
    }
    static SDL_Event Key(SDL_Keycode key, bool down = true, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.sym = key;
        return e;
    }
    static SDL_Event Window(Uint8 event, int data1 = 0, int data2 = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.data1 = data1;
        e.window.data2 = data2;
        return e;
    }
    // Finger positions are fractions of the window from 0 to 1, with y down, unlike the mouse's
    // window coordinates.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
};

void ExpectTouch(const TouchEvent& t, Kind kind, int id, float x, float y) {
    EXPECT_EQ(t.kind, kind);
    EXPECT_EQ(t.id, id);
    EXPECT_FLOAT_EQ(t.x, x);
    EXPECT_FLOAT_EQ(t.y, y);
}

struct ViewCase {
    const char* what;
    // The four numbers are the window's width and height, then the screen's.
    platform::WindowView view;
    int windowX, windowY;  // where the mouse is, window coordinates (y down)
};

// GoogleTest finds this overload by the argument's type and uses it to describe the parameter in
// its output.
void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.what; }

class MouseAsTouch : public InputMapping, public testing::WithParamInterface<ViewCase> {};

// Every case puts the mouse on screen pixel (10, 20) from the top-left of a 100 x 200 screen: y up that is (10, 180).
TEST_P(MouseAsTouch, LeftButtonIsTouchZeroWithYUp) {
    const ViewCase& c = GetParam();
    SdlInputMapper mapper(c.view);
    InputBatch got = Through(mapper, {Motion(c.windowX, c.windowY, false), Button(true, c.windowX, c.windowY)});
    ASSERT_EQ(got.touches.size(), 1u) << c.what;  // moving without a button touches nothing
    ExpectTouch(got.touches[0], Kind::Down, 0, 10, 180);
    // The pointer position is tracked apart from the touches, in the same y-up screen coordinates.
    ASSERT_TRUE(mapper.Pointer());
    EXPECT_FLOAT_EQ(mapper.Pointer()->y, 180);
}

// The screen is scaled to fit and centred. A 200-wide window leaves bars of (200 - 100) / 2 = 50,
// so x 60 is screen 10; a 300-high one has 50 above, so y 70 is 20; at twice the size 20, 40
// halves to 10, 20. Turning y up then gives 200 - 20 = 180.
INSTANTIATE_TEST_SUITE_P(Views, MouseAsTouch, testing::Values(
    ViewCase{"window of the screen's size", {100, 200, 100, 200}, 10, 20},
    ViewCase{"bars left and right", {200, 200, 100, 200}, 60, 20},
    ViewCase{"bars above and below", {100, 300, 100, 200}, 10, 70},
    ViewCase{"twice the size", {200, 400, 100, 200}, 20, 40}));

TEST_F(InputMapping, PressDragAndRelease) {
    SdlInputMapper mapper({100, 200, 100, 200});
    InputBatch got = Through(mapper, {Button(true, 10, 20), Motion(15, 30, true), Motion(20, 40, true), Button(false, 20, 40),
                                      Motion(50, 50, false), Button(true, 5, 5, SDL_BUTTON_RIGHT)});
    // Six events give four touches: the motion after the release and the right button add nothing.
    ASSERT_EQ(got.touches.size(), 4u);
    ExpectTouch(got.touches[0], Kind::Down, 0, 10, 180);
    ExpectTouch(got.touches[1], Kind::Move, 0, 15, 170);
    ExpectTouch(got.touches[2], Kind::Move, 0, 20, 160);
    ExpectTouch(got.touches[3], Kind::Up, 0, 20, 160);
}

// The first motion without the button bit ends the touch where the pointer is now, not where it
// was pressed; the second finds nothing down and gives no touch.
TEST_F(InputMapping, ReleaseMissedElsewhereEndsTheTouchAtTheNextMotion) {
    SdlInputMapper mapper({100, 200, 100, 200});
    InputBatch got = Through(mapper, {Button(true, 10, 20), Motion(30, 20, false), Motion(40, 20, false)});
    ASSERT_EQ(got.touches.size(), 2u);
    ExpectTouch(got.touches[1], Kind::Up, 0, 30, 180);
}

TEST_F(InputMapping, MouseEventsMadeFromFingersAreLeftToTheFingers) {
    SdlInputMapper mapper({100, 200, 100, 200});
    SDL_Event down = Button(true, 10, 20);
    // SDL marks mouse events it made up from a touch with this id. Mapping them too would report
    // one finger twice, as touch 0 and as its own id.
    down.button.which = SDL_TOUCH_MOUSEID;
    InputBatch got = Through(mapper, {down, Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f)});
    ASSERT_EQ(got.touches.size(), 1u);
    EXPECT_EQ(got.touches[0].id, 1);
}

// A finger takes the lowest free id from 1 up, whatever SDL's own number is: 7 gets 1, 9 gets 2,
// and 11 gets the 1 that 7 gave back. Fractions apply to the screen directly, so 0.1, 0.1 is x 10
// and y 200 - 20 = 180 even in a window twice as large.
TEST_F(InputMapping, FingersAreTouchesOfTheirOwn) {
    SdlInputMapper mapper({200, 400, 100, 200});  // twice the screen's size
    InputBatch got = Through(mapper, {
        Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f), Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f),
        Finger(SDL_FINGERMOTION, 7, 0.2f, 0.1f), Finger(SDL_FINGERUP, 7, 0.2f, 0.1f),
        Finger(SDL_FINGERDOWN, 11, 0.9f, 0.9f), Finger(SDL_FINGERUP, 9, 0.5f, 0.5f)});
    ASSERT_EQ(got.touches.size(), 6u);
    ExpectTouch(got.touches[0], Kind::Down, 1, 10, 180);
    ExpectTouch(got.touches[1], Kind::Down, 2, 50, 100);
    ExpectTouch(got.touches[2], Kind::Move, 1, 20, 180);
    ExpectTouch(got.touches[3], Kind::Up, 1, 20, 180);
    ExpectTouch(got.touches[4], Kind::Down, 1, 90, 20);  // the freed id again
    ExpectTouch(got.touches[5], Kind::Up, 2, 50, 100);
}

TEST_F(InputMapping, LosingFocusCancelsWhatIsDown) {
    SdlInputMapper mapper({100, 200, 100, 200});
    InputBatch got = Through(mapper, {Button(true, 10, 20), Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Window(SDL_WINDOWEVENT_FOCUS_LOST), Button(false, 10, 20)});
    // Two downs and two cancels: the button release that follows must not end touch 0 a second
    // time.
    ASSERT_EQ(got.touches.size(), 4u);
    ExpectTouch(got.touches[2], Kind::Cancel, 0, 10, 180);
    ExpectTouch(got.touches[3], Kind::Cancel, 1, 50, 100);
}

TEST_F(InputMapping, ResizedWindowMapsByItsNewSize) {
    SdlInputMapper mapper({100, 200, 100, 200});
    // The new size makes the scale 2, so window 20, 40 is screen 10, 20; with the old size the
    // touch would land at 20, 160.
    InputBatch got = Through(mapper, {Window(SDL_WINDOWEVENT_SIZE_CHANGED, 200, 400), Button(true, 20, 40)});
    ASSERT_EQ(got.touches.size(), 1u);
    ExpectTouch(got.touches[0], Kind::Down, 0, 10, 180);
}

struct KeyCase {
    SDL_Keycode key;
    const char* name;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << SDL_GetKeyName(c.key) << " is " << c.name; }

class KeyNames : public InputMapping, public testing::WithParamInterface<KeyCase> {};

// A name is reported on the first press only, so neither auto-repeat nor the release may add to
// `keys`.
TEST_P(KeyNames, PressGivesItsName) {
    SdlInputMapper mapper({100, 200, 100, 200});
    InputBatch got = Through(mapper, {Key(GetParam().key), Key(GetParam().key, true, true), Key(GetParam().key, false)});
    ASSERT_EQ(got.keys.size(), 1u);  // held (repeats) and released: still one press
    EXPECT_EQ(got.keys[0].name, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyNames, testing::Values(
    KeyCase{SDLK_ESCAPE, "back"}, KeyCase{SDLK_BACKSPACE, "back"}, KeyCase{SDLK_AC_BACK, "back"},
    KeyCase{SDLK_d, "d"}, KeyCase{SDLK_RETURN, "return"}, KeyCase{SDLK_F5, "f5"}, KeyCase{SDLK_SPACE, "space"}));

// The game's pinch step: in a frame where exactly two touches move, the change of their distance
// (after a first frame that only records it) zooms by 1.0 per 100 pixels.
struct PinchWatcher {
    // Last known position of the touches that are down, by id.
    std::map<int, platform::Point> at;
    // Zero means no distance has been recorded yet, so the next frame in which both move only
    // primes it.
    float lastDistance = 0;
    float zoomChange = 0;
    int movedFrames = 0;
    bool sawOnlyPinchIds = true;

    void Frame(const std::vector<TouchEvent>& events) {
        std::map<int, bool> moved;
        for (const TouchEvent& t : events) {
            sawOnlyPinchIds = sawOnlyPinchIds && (t.id == 100 || t.id == 101);
            if (t.kind == Kind::Up || t.kind == Kind::Cancel) {
                at.erase(t.id);
                // Lifting finger 100 forgets the distance, so the next pinch primes afresh instead
                // of counting the jump between two gestures as zoom.
                if (t.id == 100) lastDistance = 0;
                continue;
            }
            // A touch counts as moved only if it was already down and its position really changed,
            // so the landing frame and repeated positions don't count.
            if (t.kind == Kind::Move && at.count(t.id) && (at[t.id].x != t.x || at[t.id].y != t.y)) moved[t.id] = true;
            at[t.id] = {t.x, t.y};
        }
        // Leaves the recorded distance alone in frames where the fingers land, rest, lift or move
        // singly. A change of distance made in such a frame is only counted once both move again.
        if (at.size() != 2 || moved.size() != 2) return;
        ++movedFrames;
        const float d = std::hypot(at[100].x - at[101].x, at[100].y - at[101].y);
        // For one wheel step the distance goes from 202, recorded in the priming frame, to 222 in
        // the end, which adds 20 / 100 = 0.2 however many frames it takes.
        if (lastDistance != 0) zoomChange += (d - lastDistance) / 100;
        lastDistance = d;
    }
};

TEST_F(InputMapping, WheelStepsPinchTwoFingersAroundThePointer) {
    SdlInputMapper mapper({100, 200, 100, 200});
    Through(mapper, {Wheel(1, 50, 100)});

    std::vector<std::vector<TouchEvent>> frames;
    // Ten frames are more than the gesture needs, so the list also holds its end.
    for (int i = 0; i < 10; ++i) frames.push_back(mapper.Tick());
    ASSERT_EQ(frames[0].size(), 2u);
    // The fingers land 100 to either side of the pointer, at x -50 and 150. Both lie off the
    // 100-wide screen, so coordinates are not clamped to it.
    ExpectTouch(frames[0][0], Kind::Down, 100, 50 - 100, 100);
    ExpectTouch(frames[0][1], Kind::Down, 101, 50 + 100, 100);

    PinchWatcher game;
    float spread = 0;
    for (const auto& frame : frames) {
        game.Frame(frame);
        // Overwritten by each frame of moves, so it ends as the widest, final distance.
        if (frame.size() == 2 && frame[0].kind == Kind::Move) spread = frame[1].x - frame[0].x;
    }
    EXPECT_TRUE(game.sawOnlyPinchIds);
    EXPECT_FLOAT_EQ(spread, 222);  // landed 200 apart, 2 to prime, a step of 20
    EXPECT_GE(game.movedFrames, 3);  // priming, then the step over more than one frame
    EXPECT_NEAR(game.zoomChange, 0.2f, 1e-5f);
    EXPECT_TRUE(game.at.empty());  // both fingers lifted again
    EXPECT_TRUE(mapper.Tick().empty());
}

TEST_F(InputMapping, WheelDownClosesTheFingersAndFurtherStepsAddUp) {
    SdlInputMapper mapper({100, 200, 100, 200});
    PinchWatcher game;
    Through(mapper, {Wheel(-1, 50, 100)});
    for (int i = 0; i < 3; ++i) game.Frame(mapper.Tick());
    // Steps that arrive mid-gesture join the one under way, even with the pointer elsewhere: -1
    // and -2 make three steps of 20 pixels closer, a zoom of -0.6.
    Through(mapper, {Wheel(-2, 80, 10)});  // while the gesture runs
    for (int i = 0; i < 20; ++i) game.Frame(mapper.Tick());
    EXPECT_NEAR(game.zoomChange, -0.6f, 1e-5f);
    EXPECT_TRUE(game.at.empty());
}

TEST_F(InputMapping, CtrlDragPinchesWithoutTouchingZero) {
    SdlInputMapper mapper({100, 200, 100, 200});
    PinchWatcher game;
    // Ctrl has to go down before the button, because that is what turns the press into a pinch
    // rather than touch 0.
    InputBatch got = Through(mapper, {Key(SDLK_LCTRL), Button(true, 50, 100)});
    EXPECT_TRUE(got.touches.empty());
    game.Frame(mapper.Tick());  // down
    game.Frame(mapper.Tick());  // priming
    // Upward motion spreads the fingers pixel for pixel: 30 up adds 0.3 and the 10 back down takes
    // off 0.1, which leaves the 0.2 checked below.
    got = Through(mapper, {Motion(50, 70, true)});  // 30 up: spread by 30
    EXPECT_TRUE(got.touches.empty());
    game.Frame(mapper.Tick());
    got = Through(mapper, {Motion(50, 80, true)});  // back down by 10
    game.Frame(mapper.Tick());
    // A drag has no end of its own as a wheel step has; the fingers lift only when the button is
    // released.
    game.Frame(mapper.Tick());  // no motion: the fingers stay down
    EXPECT_EQ(game.at.size(), 2u);
    got = Through(mapper, {Button(false, 50, 80), Key(SDLK_LCTRL, false)});
    EXPECT_TRUE(got.touches.empty());
    game.Frame(mapper.Tick());
    EXPECT_TRUE(game.sawOnlyPinchIds);
    EXPECT_NEAR(game.zoomChange, 0.2f, 1e-5f);
    EXPECT_TRUE(game.at.empty());

    // Without ctrl the same drag is touch 0 again.
    got = Through(mapper, {Button(true, 50, 100)});
    ASSERT_EQ(got.touches.size(), 1u);
    EXPECT_EQ(got.touches[0].id, 0);
}

TEST_F(InputMapping, LosingFocusCancelsAPinch) {
    SdlInputMapper mapper({100, 200, 100, 200});
    Through(mapper, {Wheel(1, 50, 100)});
    // Lets the fingers land first, so the loss of focus has two touches to cancel. The cancels
    // come from the next Tick, and the frame after it is empty.
    mapper.Tick();
    Through(mapper, {Window(SDL_WINDOWEVENT_FOCUS_LOST)});
    auto frame = mapper.Tick();
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_EQ(frame[0].kind, Kind::Cancel);
    EXPECT_EQ(frame[1].kind, Kind::Cancel);
    EXPECT_TRUE(mapper.Tick().empty());
}

}  // namespace

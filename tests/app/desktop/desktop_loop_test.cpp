// The window's frame loop without a display: SDL's dummy video driver carries the events, the
// offscreen renderer draws, and a hand-driven clock stands for the wall clock.
#include "app/desktop/desktop_loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "app/desktop/loop_clock.h"
#include "app/headless/state_report.h"
#include "app/desktop/redraw_request.h"
#include "engine/game_object.h"
#include "engine/probe_components.h"
#include "engine/widgets/audio_source.h"
#include "platform/common/desktop_host.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_surface_pixels.h"
#include "platform/sdl/sdl_test_support.h"
#include "support/content_folder.h"

using probe::Journal;

namespace {

// Used for the window and for its drawing area alike, so a mouse position and a pixel have the
// same coordinates.
constexpr int kWidth = 320, kHeight = 480;

// Time passes only when the loop sleeps or waits; a wait with an event queued ends at once.
class HandClock : public app::LoopClock {
public:
    // Tests measure the time that passed against this start, as in `clock.now - 100`.
    double now = 100;
    std::vector<double> waits;  // the limits the loop waited with
    double Now() override { return now; }
    // A negative sleep counts as none, so the clock cannot run backwards.
    void Sleep(double seconds) override { now += std::max(0.0, seconds); }
    bool WaitForEvent(double seconds) override {
        waits.push_back(seconds);
        // Looks at the queue without taking anything from it; the loop still has to read the event
        // itself.
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
        // A negative limit means no limit. A real wait would block the test for good; this one
        // returns at once with the time unchanged, so idle steps can be counted.
        if (seconds > 0) now += seconds;
        return false;
    }
};

// A button that pings R and plays a sound, a title, and whatever else a test adds.
std::string Scene(const std::string& more = "") {
    // `more` is pasted in right after the last child of the canvas, so it has to begin with a
    // comma. The targets in `onClick` are scene paths and must follow any renaming of these
    // objects.
    return R"({"objects": [
      {"name": "R", "components": [{"type": "Recorder"}]},
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "scaleFactor": 1}],
       "children": [
        {"name": "Btn", "rect": {"sizeDelta": [200, 100]},
         "components": [{"type": "Image", "color": "#c8553d"},
                        {"type": "Button", "onClick": [{"target": "/R", "method": "Ping"}, {"target": "/Canvas/Click", "method": "Play"}]}]},
        {"name": "Title", "rect": {"anchoredPosition": [0, 150], "sizeDelta": [300, 60]},
         "components": [{"type": "Text", "text": "Pinpoint", "fontSize": 40}]},
        {"name": "Click", "components": [{"type": "AudioSource", "clip": "Sound/click"}]})" +
           more + R"(
       ]}]})";
}

// The offscreen renderer, counting the times it is told its device was lost.
struct CountingRenderer : platform::OffscreenRenderer {
    int lost = 0;
    // The call is passed on after counting, because the base renderer has to give up its cached
    // pictures for them to be made again.
    void DeviceLost() override {
        ++lost;
        OffscreenRenderer::DeviceLost();
    }
};

// The window's renderer drawing into a picture in memory, its texts left out until the test says
// that their libraries are open.
class HeldTextsRenderer : public platform::Renderer {
public:
    // The members are built in the order they are declared, and each needs the one before it: the
    // surface, the SDL renderer drawing into it, then the drawer using that renderer. The drawer
    // keeps a callback into this object, which therefore has to outlive it.
    HeldTextsRenderer()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl_(SDL_CreateSoftwareRenderer(surface_)),
          drawer_(std::make_unique<platform::SdlRenderer>(sdl_, [this] { return textsOpen.load(); })) {}
    ~HeldTextsRenderer() override {
        drawer_.reset();  // its textures belong to the SDL renderer
        // The software renderer draws into the surface, so it goes before the surface is freed.
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    void Render(const platform::DrawList& list) override { drawer_->Render(list); }
    platform::Pixels Pixels() const { return platform::SurfacePixels(surface_).value(); }

    // Atomic because a test sets it from another thread than the one that draws.
    std::atomic<bool> textsOpen = false;

private:
    SDL_Surface* surface_;
    SDL_Renderer* sdl_;
    std::unique_ptr<platform::SdlRenderer> drawer_;
};

class Loop : public testing::Test {
protected:
    // The driver names come first because SDL reads them when a subsystem starts. The flush drops
    // events queued by the start of the video or left by an earlier test; one of those would wake
    // the first idle wait and upset the counts of frames and waits.
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        audio = std::make_unique<platform::SdlAudioDevice>();
    }
    // Taken down from user to used: the loop refers to the session, and the session plays through
    // the audio device. SDL's video is closed last.
    void TearDown() override {
        loop.reset();
        session.reset();
        audio.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // Drawn by `drawer`, else by `renderer`.
    void Open(const std::string& more = "", app::LoopOptions options = {}, platform::Renderer* drawer = nullptr) {
        // A test may open twice. The old loop goes first, as it refers to the session that is
        // replaced next.
        loop.reset();
        session.reset();
        folder.Write("Scenes/Main.json", Scene(more));
        folder.Write("Resources/Sound/click.wav", "");  // its folder
        sdltest::WriteWav((folder.root() / "Resources/Sound/click.wav").string(), 22050);
        app::SessionOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.audio = audio.get();
        session = folder.Open(o);
        session->Start();
        // Drops what the start of the scene noted, so the journal holds what the test itself
        // causes.
        Journal().clear();
        loop = std::make_unique<app::DesktopLoop>(*session, drawer ? *drawer : renderer, platform::WindowView{kWidth, kHeight, kWidth, kHeight},
                                                  clock, options);
    }
    void Steps(int n) {
        // A failed ASSERT leaves this helper, not the test that called it; the test is marked
        // failed and goes on.
        for (int i = 0; i < n; ++i) ASSERT_TRUE(loop->Step());
    }
    // Steps until the loop waits idle; the number of steps, or -1 if it never did.
    int StepsUntilIdle(int most = 600) {
        for (int i = 1; i <= most; ++i) {
            // A step counts as idle if it raised the number of waits. The idle step is included in
            // the result: 2 means one step that ran a frame, then one that waited.
            long waits = loop->stats().waits;
            if (!loop->Step()) return -1;
            if (loop->stats().waits > waits) return i;
        }
        return -1;
    }
    // SDL copies the event into its queue, so a local will do. The result is 1 when it was queued
    // and 0 when a filter dropped it.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // The position is in window coordinates, y counted down from the top, and is cut to whole
    // pixels. The rest of the event stays zero.
    static SDL_Event Button(bool down, float x, float y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = int(x);
        e.button.y = int(y);
        return e;
    }
    // `data1` and `data2` stay zero; a test that needs a new size fills them in itself.
    static SDL_Event Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }
    engine::Engine& engine() { return session->engine(); }

    // Declared before the session, so the content folder is destroyed after it.
    testing_support::ContentFolder folder;
    std::unique_ptr<platform::SdlAudioDevice> audio;  // outlives the session, which plays through it
    std::unique_ptr<app::Session> session;
    CountingRenderer renderer;
    HandClock clock;
    std::unique_ptr<app::DesktopLoop> loop;
};

TEST_F(Loop, AStillSceneIsDrawnOnceThenWaitsForEventsWithoutALimit) {
    Open();
    EXPECT_EQ(StepsUntilIdle(), 2) << "the first frame starts the scene, then nothing can change";
    Steps(20);
    EXPECT_EQ(loop->stats().frames, 1);
    EXPECT_EQ(loop->stats().renders, 1);
    // One wait ended `StepsUntilIdle` and twenty more followed, one a step.
    EXPECT_EQ(loop->stats().waits, 21);
    EXPECT_LT(loop->stats().lastWait, 0) << "nothing is due";
    auto pixels = renderer.ReadPixels();
    ASSERT_TRUE(pixels);
    // The 200 by 100 button covers the middle of the canvas, so the centre pixel must have its
    // colour, #c8553d.
    EXPECT_TRUE(sdltest::Near(sdltest::At(*pixels, kWidth / 2, kHeight / 2), {0xc8, 0x55, 0x3d, 0xff})) << "the button was drawn";
}

TEST_F(Loop, ARunningAnimationGetsEveryFrameDrawnUntilItEnds) {
    Open(R"(, {"name": "Fade", "rect": {"sizeDelta": [50, 50]},
               "components": [{"type": "Image"}, {"type": "Animation", "from": 1, "to": 0, "duration": 0.5}]})");
    const int steps = StepsUntilIdle();
    // 0.5 seconds at 60 Hz is 30 frames, and the idle step makes 31. The tolerance allows for the
    // frame in which the fade starts or ends.
    EXPECT_NEAR(steps, 31, 2) << "half a second of frames at 60 Hz";
    EXPECT_NEAR(engine().time(), 0.5, 2 * app::FrameTiming::kPeriod) << "each frame a sixtieth of a second";
    EXPECT_EQ(loop->stats().renders, loop->stats().frames) << "the fade changes every frame";
    EXPECT_EQ(StepsUntilIdle(), 1) << "faded out: idle";
}

TEST_F(Loop, FramesThatChangeNothingDrawNothing) {
    // An animation without a picture to fade wants frames for ever but never changes the picture.
    Open(R"(, {"name": "Stuck", "components": [{"type": "Animation", "duration": 1}]})");
    // The animation asks for frames on and on, so `StepsUntilIdle` would run to its limit here; a
    // fixed number of steps is used.
    Steps(30);
    EXPECT_EQ(loop->stats().frames, 30);
    EXPECT_EQ(loop->stats().waits, 0);
    EXPECT_EQ(loop->stats().renders, 1);
    // With no waits the clock moves by sleeping alone, so 30 frames must add up to 30 periods,
    // half a second.
    EXPECT_NEAR(clock.now - 100, 30 * app::FrameTiming::kPeriod, 1e-9) << "paced at 60 Hz without vsync";
}

TEST_F(Loop, WaitsIdleExactlyUntilADelayedCallIsDueAndRunsItThen) {
    Open();
    // Runs the first frame before the call is set up, so the delay is counted from a scene that
    // has started.
    Steps(1);
    Journal().clear();
    auto* r = engine().scene().FindByName("R")->GetComponent<probe::Recorder>();
    r->Invoke("Ping", 2.0);
    const double due = engine().time() + 2.0;
    // Nothing else is due, so this step runs no frame: it waits until the call is due and the next
    // step runs it.
    Steps(1);
    ASSERT_EQ(clock.waits.size(), 1u);
    EXPECT_NEAR(clock.waits[0], 2.0 - app::FrameTiming::kPeriod, 1e-9) << "a sixtieth went by in the frame's pacing";
    EXPECT_TRUE(Journal().empty());
    Steps(1);
    // The number after @ is the frame: frame 1 was the first step, the wait ran none, so the call
    // lands in frame 2.
    EXPECT_EQ(Journal(), std::vector<std::string>{"R.Ping@2"}) << "the frame after the wait runs it";
    EXPECT_NEAR(engine().time(), due, 1e-9) << "game time went on through the wait";
    EXPECT_EQ(StepsUntilIdle(), 1);
    EXPECT_LT(loop->stats().lastWait, 0);
}

TEST_F(Loop, AMouseClickInSdlsQueueReachesTheGameAsATouchAndClicksTheButton) {
    Open();
    EXPECT_EQ(StepsUntilIdle(), 2);
    Journal().clear();
    engine::Vec2 centre = session->ScreenCentre(*engine().scene().FindByPath("/Canvas/Btn"));
    Push(Button(true, centre.x, centre.y));
    // One step both takes the press from the queue and runs frame 2 with it.
    Steps(1);
    ASSERT_EQ(engine().input().touchCount(), 1) << "woken by the press, which ran a frame";
    EXPECT_EQ(engine().input().GetTouch(0).fingerId, 0);
    EXPECT_EQ(engine().input().GetTouch(0).phase, engine::TouchPhase::Began);
    // SDL counts y down from the top and the game up from the bottom, so the loop turns it over.
    // At the middle of a window 480 high both give 240.
    EXPECT_EQ(engine().input().GetTouch(0).position, (engine::Vec2{centre.x, kHeight - centre.y}));
    Push(Button(false, centre.x, centre.y));
    Steps(1);
    ASSERT_EQ(engine().input().touchCount(), 1);
    EXPECT_EQ(engine().input().GetTouch(0).phase, engine::TouchPhase::Ended);
    // The press was frame 2 and the release frame 3: the click comes with the release.
    EXPECT_EQ(Journal(), std::vector<std::string>{"R.Ping@3"});
    auto* click = engine().scene().FindByPath("/Canvas/Click")->GetComponent<engine::AudioSource>();
    ASSERT_FALSE(audio->Silent());
    EXPECT_TRUE(audio->IsPlaying(click)) << "the button sound plays through the mixer";
    click->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(audio->Volume(click), 0.25f) << "at once";
    // The ended touch is still listed in the frame of the release. One more frame removes it, and
    // the step after that rests.
    EXPECT_EQ(StepsUntilIdle(), 2) << "one frame lets the ended touch go";
}

TEST_F(Loop, AClickWhosePressAndReleaseArriveTogetherStillClicks) {
    Open();
    Steps(2);
    Journal().clear();
    engine::Vec2 centre = session->ScreenCentre(*engine().scene().FindByPath("/Canvas/Btn"));
    // Both events are in the queue before the loop runs. It must not hand them over in one frame,
    // or the game would miss the state between them, so the release is held back: frame 2 sees the
    // touch begin, frame 3 sees it end and the click run.
    Push(Button(true, centre.x, centre.y));
    Push(Button(false, centre.x, centre.y));
    Steps(1);
    ASSERT_EQ(engine().input().touchCount(), 1);
    EXPECT_EQ(engine().input().GetTouch(0).phase, engine::TouchPhase::Began);
    Steps(1);
    EXPECT_EQ(engine().input().GetTouch(0).phase, engine::TouchPhase::Ended) << "the release waited a frame";
    EXPECT_EQ(Journal(), std::vector<std::string>{"R.Ping@3"});
}

TEST_F(Loop, KeysReachTheGameByName) {
    Open();
    Steps(2);
    const std::pair<SDL_Keycode, const char*> keys[] = {
        {SDLK_ESCAPE, "back"}, {SDLK_BACKSPACE, "back"}, {SDLK_AC_BACK, "back"}, {SDLK_d, "d"}};
    for (auto [key, name] : keys) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        Push(e);
        Steps(1);
        EXPECT_TRUE(engine().input().GetKeyDown(name)) << name;
        // No key release is pushed. The key-down state lasts one frame; a second frame clears it,
        // and the next step waits.
        EXPECT_EQ(StepsUntilIdle(), 2) << name;
    }
}

TEST_F(Loop, TheWheelZoomsWithTwoMadeUpFingersOverSeveralFramesThenRests) {
    Open();
    Steps(2);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    e.wheel.preciseY = 1;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = kWidth / 2;
    e.wheel.mouseY = kHeight / 2;
    Push(e);
    // The number of fingers changes from frame to frame, so the highest is kept, and it must be
    // exactly two.
    int mostFingers = 0;
    long frames = loop->stats().frames;
    int steps = 0;
    for (; steps < 60; ++steps) {
        long waits = loop->stats().waits;
        ASSERT_TRUE(loop->Step());
        // Left as soon as a step waits, so `steps` stays below 60 only if the gesture ended and
        // the loop came to rest.
        if (loop->stats().waits > waits) break;
        mostFingers = std::max(mostFingers, engine().input().touchCount());
    }
    EXPECT_EQ(mostFingers, 2);
    EXPECT_GE(loop->stats().frames - frames, 5) << "land, prime, two moves, lift";
    EXPECT_LT(steps, 60) << "and then rests again";
}

TEST_F(Loop, AnExposedOrResizedWindowIsDrawnAgainThoughNothingChanged) {
    Open();
    EXPECT_EQ(StepsUntilIdle(), 2);
    for (Uint8 event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
        long renders = loop->stats().renders;
        Push(Window(event));
        Steps(1);
        EXPECT_EQ(loop->stats().renders, renders + 1);
        // One frame was enough: the very next step waits again.
        EXPECT_EQ(StepsUntilIdle(), 1);
    }
}

// The window made wider than tall: the game's screen takes its size and shape, the canvas
// covers it, and a click lands on the button where it is drawn now.
TEST_F(Loop, AResizedWindowIsTheGamesNewScreenAndItsClicksLandThere) {
    Open();
    EXPECT_EQ(StepsUntilIdle(), 2);
    SDL_Event wide = Window(SDL_WINDOWEVENT_SIZE_CHANGED);
    // SDL carries the new width in `data1` and the new height in `data2`.
    wide.window.data1 = 600;
    wide.window.data2 = 300;
    Push(wide);
    Steps(1);
    EXPECT_EQ(engine().screenSize(), (engine::Vec2{600, 300}));
    EXPECT_EQ(session->options().width, 600);
    const auto canvas = app::DumpObject(*session, *engine().scene().FindByPath("/Canvas"))["rect"];
    // The canvas scale factor is 1, so the canvas measures the same as the window in pixels.
    EXPECT_EQ(canvas, nlohmann::ordered_json::parse("[0, 0, 600, 300]"));
    Journal().clear();
    const engine::Vec2 centre = session->ScreenCentre(*engine().scene().FindByPath("/Canvas/Btn"));
    EXPECT_EQ(centre, (engine::Vec2{300, 150}));
    Push(Button(true, centre.x, centre.y));
    Push(Button(false, centre.x, centre.y));
    // The press and the release take a frame each, as the release is held back; the third step
    // shows that no second click follows.
    Steps(3);
    EXPECT_EQ(Journal().size(), 1u) << "the click reached the button";
}

TEST_F(Loop, ALostDeviceHasItsPicturesMadeAgainAndTheFrameDrawn) {
    // The picture has to be on disk before the scene that names it is opened.
    folder.WritePicture("Resources/Texture/dot.png", 8, 8);
    Open(R"(, {"name": "Dot", "rect": {"sizeDelta": [40, 40]}, "components": [{"type": "Image", "sprite": "Texture/dot"}]})");
    EXPECT_EQ(StepsUntilIdle(), 2);
    const std::string dot = (folder.root() / "Resources/Texture/dot.png").string();
    // The button and the title use no picture file, so the dot is the only one in the cache.
    ASSERT_EQ(renderer.CachedPictures(), std::vector<std::string>{dot});
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    const long renders = loop->stats().renders;
    Push(reset);
    ASSERT_TRUE(loop->Step());
    EXPECT_EQ(renderer.lost, 1);
    EXPECT_EQ(loop->stats().renders, renders + 1) << "drawn again, though nothing changed";
    EXPECT_EQ(renderer.CachedPictures(), std::vector<std::string>{dot}) << "the picture made again for that frame";
    EXPECT_EQ(StepsUntilIdle(), 1);
}

TEST_F(Loop, TextsWhoseLibrariesAreNotOpenAreLeftOutOfTheFirstFrameAndDrawnAsSoonAsTheyArrive) {
    HeldTextsRenderer held;
    app::RedrawRequests redraw;
    Open("", {}, &held);
    EXPECT_EQ(StepsUntilIdle(), 2) << "the first frame is presented, then the loop rests";
    const engine::Vec2 title = session->ScreenCentre(*engine().scene().FindByPath("/Canvas/Title"));
    // The title is 300 by 60, so it reaches 150 and 30 from its centre. It lies 150 from the
    // middle of the canvas and the button reaches 50, so the button adds no ink to this rectangle.
    const int x0 = int(title.x) - 150, y0 = int(title.y) - 30, x1 = int(title.x) + 150, y1 = int(title.y) + 30;
    const platform::Pixels first = held.Pixels();
    // Taken from a corner outside the button and the title, as the colour against which ink is
    // counted.
    const sdltest::Rgba8 background = sdltest::At(first, 2, 2);
    EXPECT_TRUE(sdltest::Near(sdltest::At(first, kWidth / 2, kHeight / 2), {0xc8, 0x55, 0x3d, 0xff})) << "the button was drawn";
    EXPECT_EQ(sdltest::CountInk(first, background, x0, y0, x1, y1).inside, 0) << "the title was not";

    // They arrive on a thread of their own, while the loop rests.
    std::thread([&held, ask = redraw.Asker()] {
        // The flag is set before the redraw is asked for; the other way round, the loop could wake
        // and draw with the texts still held back. Joining the thread makes sure the request is
        // queued before the next step.
        held.textsOpen = true;
        ask();
    }).join();
    const long renders = loop->stats().renders;
    Steps(1);
    EXPECT_EQ(loop->stats().renders, renders + 1) << "woken and drawn again, though the game's picture is the same";
    EXPECT_GT(sdltest::CountInk(held.Pixels(), background, x0, y0, x1, y1).inside, 20) << "with the title";
    EXPECT_EQ(StepsUntilIdle(), 1);
}

TEST_F(Loop, ARedrawAskedForOnceTheWindowsRequestsAreGoneWakesNothing) {
    Open();
    EXPECT_EQ(StepsUntilIdle(), 2);
    // The temporary object is gone at the end of this statement, while the function it gave out
    // lives on. Calling that must then push no event and touch nothing that was destroyed.
    std::function<void()> ask = app::RedrawRequests().Asker();
    ask();
    EXPECT_FALSE(SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT));
    const long renders = loop->stats().renders;
    Steps(3);
    EXPECT_EQ(loop->stats().renders, renders);
    // One wait from `StepsUntilIdle` and three from the steps after it.
    EXPECT_EQ(loop->stats().waits, 4);
}

TEST_F(Loop, AMinimisedWindowIsNotDrawnUntilRestored) {
    Open(R"(, {"name": "Fade", "rect": {"sizeDelta": [50, 50]},
               "components": [{"type": "Image"}, {"type": "Animation", "from": 1, "to": 0, "duration": 0.5}]})");
    Steps(1);
    Push(Window(SDL_WINDOWEVENT_MINIMIZED));
    // The fade lasts about 30 frames, so it is still running: ten frames join the first to make
    // 11, each changing a picture that is not drawn.
    Steps(10);
    EXPECT_EQ(loop->stats().frames, 11) << "the game goes on";
    EXPECT_EQ(loop->stats().renders, 1);
    Push(Window(SDL_WINDOWEVENT_RESTORED));
    // The restored window is drawn in this same step, not at the next change.
    Steps(1);
    EXPECT_EQ(loop->stats().renders, 2);
}

TEST_F(Loop, ForcedRedrawDrawsEveryFrameAndNeverRests) {
    app::LoopOptions forced;
    forced.forceRedraw = true;
    Open("", forced);
    Steps(30);
    EXPECT_EQ(loop->stats().frames, 30);
    EXPECT_EQ(loop->stats().renders, 30);
    EXPECT_EQ(loop->stats().waits, 0);
}

TEST_F(Loop, EndsWhenTheWindowClosesOrTheGameQuits) {
    Open();
    Steps(3);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(loop->Step());

    // The loop has ended, but events may still be queued. They are dropped so the second half
    // tests the game's own quit and not a leftover.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Open();
    Steps(3);
    session->host().Quit();
    EXPECT_FALSE(loop->Step());
}

// The moments the benchmark's probes rely on, through the real loop: around the engine frame,
// after the picture is presented and before the start-up's next step (the first-frame report),
// before the pacing sleep after a frame and after every sleep or wait (the frame CPU clock).
TEST_F(Loop, CallsTheSessionsFrameHooksAtTheMomentsTheProbesRelyOn) {
    // The loop made here is never stepped. It is replaced below by one with the journaling
    // renderer and clock, so the session's first frame is still to come.
    Open();
    std::vector<std::string> calls;
    struct Journaled : platform::Renderer {
        std::vector<std::string>* calls;
        void Render(const platform::DrawList&) override { calls->push_back("draw"); }
    } drawn;
    drawn.calls = &calls;
    struct JournaledClock : HandClock {
        std::vector<std::string>* calls;
        // Notes the call, then lets the hand clock do the work, so time passes as in the other
        // tests.
        void Sleep(double s) override {
            calls->push_back("sleep");
            HandClock::Sleep(s);
        }
        bool WaitForEvent(double s) override {
            calls->push_back("wait");
            return HandClock::WaitForEvent(s);
        }
    } journaledClock;
    journaledClock.calls = &calls;
    // Makes a hook that writes down its name. The name is copied into the hook, as `what` is gone
    // when it runs; the list is shared by reference.
    auto note = [&calls](const char* what) { return [&calls, what] { calls.push_back(what); }; };
    session->SetFrameHooks({.before = note("before"),
                            .after = note("after"),
                            .presented = note("presented"),
                            .beforeSleep = note("beforeSleep"),
                            .afterRest = note("afterRest")});
    // The start-up gets two steps. One runs after a presented picture, so the second has to wait
    // for the next picture that is drawn.
    loop = std::make_unique<app::DesktopLoop>(*session, drawn, platform::WindowView{kWidth, kHeight, kWidth, kHeight}, journaledClock,
                                              app::LoopOptions{}, app::StartupSequence({{{}, note("startup")}, {{}, note("second step")}}));
    Steps(3);  // the first frame, drawn; then nothing changes
    // The first step gives the eight entries up to `afterRest`. The other two steps run no frame
    // and draw nothing, so they add one `wait` and one `afterRest` each.
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after", "draw", "presented", "startup", "beforeSleep", "sleep", "afterRest",
                                                "wait", "afterRest", "wait", "afterRest"}));
    calls.clear();
    Push(Window(SDL_WINDOWEVENT_EXPOSED));  // drawn again: the next step follows that frame
    Steps(1);
    // There is no `wait` at the front: with an event already queued, the loop goes straight to the
    // frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after", "draw", "presented", "second step", "beforeSleep", "sleep", "afterRest"}));
    calls.clear();
    session->SetFrameHooks({});
    // The two idle steps still wait, but `afterRest` is no longer noted after them.
    Steps(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"wait", "wait"})) << "no hooks once they are let go";
}

TEST(SdlLoopClock, AnIdleWaitEndsAtOnceForAQueuedEventAndLeavesItQueued) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    app::SdlLoopClock clock;
    // A limit of zero only looks: the queue is empty, so the answer is false without blocking.
    EXPECT_FALSE(clock.WaitForEvent(0));
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    // If the queued event were not noticed, this call would never return.
    EXPECT_TRUE(clock.WaitForEvent(-1)) << "no limit, yet back at once";
    SDL_Event got{};
    // The event must still be there afterwards. A wait that took it out would lose input, since
    // the loop reads its events from the queue.
    EXPECT_EQ(SDL_PollEvent(&got), 1);
    EXPECT_EQ(got.type, Uint32(SDL_USEREVENT));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace

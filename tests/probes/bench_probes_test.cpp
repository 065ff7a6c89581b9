// The probes bench/run measures the game with: the start-up and scripted-run options, the
// session's frame hooks and the headless frame probe's report.
#include <gtest/gtest.h>

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/desktop/desktop_loop.h"
#include "app/desktop/loop_clock.h"
#include "app/loop/command_line.h"
#include "app/loop/session.h"
#include "probes/frame_cpu_clock.h"
#include "probes/frame_probe.h"
#include "probes/window_probes.h"
#include "engine/game_object.h"
#include "platform/sdl/offscreen_renderer.h"
#include "support/content_folder.h"

namespace {

TEST(BenchOptions, FirstFrameReportAndExitAfter) {
    app::CommandLine plain = app::ParseCommandLine({});
    EXPECT_FALSE(plain.reportFirstFrame);
    EXPECT_LT(plain.exitAfter, 0) << "a player's window stays open";

    app::CommandLine c = app::ParseCommandLine({"--report-first-frame", "--exit-after", "2.5"});
    EXPECT_TRUE(c.reportFirstFrame);
    EXPECT_DOUBLE_EQ(c.exitAfter, 2.5);
    // Zero and negatives are refused along with plain text; "2s" shows that a number followed by
    // other characters is refused as well, not read as 2.
    for (const char* bad : {"0", "-1", "soon", "2s", ""})
        EXPECT_THROW(app::ParseCommandLine({"--exit-after", bad}), std::invalid_argument) << bad;
    EXPECT_THROW(app::ParseCommandLine({"--exit-after"}), std::invalid_argument);
}

// Clue's 200 by 100 rect differs from its 30 by 20 file, so a report of file sizes can be told
// from one of layout sizes. Gone is inactive and must be neither counted nor loaded.
constexpr const char* kPictureScene = R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
    "children": [{"name": "Clue", "rect": {"sizeDelta": [200, 100]}, "components": [{"type": "Image", "sprite": "Texture/clue"}]},
                 {"name": "Gone", "active": false, "rect": {"sizeDelta": [50, 50]}, "components": [{"type": "Image", "sprite": "Texture/other"}]}]}]})";

TEST(SessionFrameHooks, RunAroundEveryFrame) {
    testing_support::ContentFolder folder;
    folder.Write("Scenes/Main.json", R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}]}]})");
    auto s = folder.Open();
    s->Start();
    std::vector<std::string> calls;
    s->SetFrameHooks({.before = [&] { calls.push_back("before " + std::to_string(s->engine().frameCount())); },
                      .after = [&] { calls.push_back("after " + std::to_string(s->engine().frameCount())); }});
    s->Tap(10, 10);  // three frames
    // The frame count goes up between the two hooks: the first frame reads 0 before and 1 after.
    EXPECT_EQ(calls, (std::vector<std::string>{"before 0", "after 1", "before 1", "after 2", "before 2", "after 3"}));
    // Empty hooks take the old ones off, so two further frames leave the total at 3 frames times 2
    // calls.
    s->SetFrameHooks({});
    s->Frames(2);
    EXPECT_EQ(calls.size(), 6u);
}

TEST(FrameProbe, ReportsFramesDrawingsAndThePicturesOnScreen) {
    testing_support::ContentFolder folder;
    folder.Write("Scenes/Main.json", kPictureScene);
    folder.WritePicture("Resources/Texture/clue.png", 30, 20);
    folder.WritePicture("Resources/Texture/other.png", 40, 40);
    app::SessionOptions options;
    options.width = 320;
    options.height = 240;
    auto s = folder.Open(options);
    s->Start();
    const std::string file = (folder.root() / "frames.json").string();
    {
        // The probe hooks into the session, so it gets its own scope and ends while the session
        // lives on.
        app::FrameProbe probe(*s, file);
        s->Frames(2);
        // A wider rect changes the picture, which makes the third frame draw; the second, with
        // nothing changed, does not.
        s->engine().scene().FindByPath("/Canvas/Clue")->transform().SetSizeDelta({210, 100});
        s->Frames(1);
        ASSERT_TRUE(probe.Write());
    }
    // This frame would call into a dead probe if its hooks were still set. The report was written
    // before, so it stays at three frames.
    s->Frames(1);  // the probe let go of the session

    nlohmann::json report = nlohmann::json::parse(std::ifstream(file));
    ASSERT_EQ(report["frames"].size(), 3u);
    std::vector<int> numbers, drawn;
    for (auto& f : report["frames"]) {
        numbers.push_back(f[0]);
        drawn.push_back(f[2]);
        EXPECT_GE(f[1].get<double>(), 0);
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(drawn, (std::vector<int>{1, 0, 1})) << "drawn again only when the picture changed";
    ASSERT_EQ(report["onScreenPictures"].size(), 1u) << "the inactive picture is not on screen";
    EXPECT_EQ(report["onScreenPictures"][0]["width"], 30);
    EXPECT_EQ(report["onScreenPictures"][0]["height"], 20);
    // Decoded size at 4 bytes a pixel: 30 x 20 x 4 = 2400, whatever the size on screen.
    EXPECT_EQ(report["onScreenPictureBytes"], 30 * 20 * 4);
    // The inactive picture was never loaded, so the cache holds one file.
    ASSERT_EQ(report["cachedPictures"].size(), 1u);
    EXPECT_NE(report["cachedPictures"][0].get<std::string>().find("clue.png"), std::string::npos);
    EXPECT_GT(report["peakRssKb"].get<long>(), 0);
}

TEST(FrameCpuClock, NotesEveryFrameTheWindowRan) {
    testing_support::ContentFolder folder;
    const std::string file = (folder.root() / "window.json").string();
    {
        app::FrameCpuClock clock(file);
        // This first FrameEnds has no StepStarts before it and must still yield an entry with a
        // start time.
        clock.FrameEnds();   // a frame, then its sleep
        clock.StepStarts();
        // Starting again without a FrameEnds drops the idle step: two FrameEnds give two entries.
        clock.StepStarts();  // idle: a wait and no frame
        clock.FrameEnds();
    }
    nlohmann::json report = nlohmann::json::parse(std::ifstream(file));
    ASSERT_EQ(report["windowFrames"].size(), 2u);
    for (auto& f : report["windowFrames"]) {
        EXPECT_GT(f[0].get<double>(), 0) << "the monotonic clock at the frame's start";
        EXPECT_GE(f[1].get<double>(), 0);
    }
    EXPECT_LE(report["windowFrames"][0][0].get<double>(), report["windowFrames"][1][0].get<double>());
}

// A clock whose sleeps and waits pass at once.
struct QuickClock : app::LoopClock {
    double now = 10;
    double Now() override { return now; }
    // A negative sleep must not turn the time back.
    void Sleep(double s) override { now += std::max(0.0, s); }
    // Time passes, but the answer is that no event came; the test's own event goes through SDL's
    // queue.
    bool WaitForEvent(double s) override {
        if (s > 0) now += s;
        return false;
    }
};

// The window's probes as bench/run asks for them, attached to a started session and told by the
// real window loop: one first-frame line, and a frame time for every frame the loop ran, written
// when the session ends.
TEST(WindowProbes, AttachThroughTheSessionsHooksAndReportWhatTheLoopRan) {
    // SDL reads the driver's name at initialization, so it is set first; the dummy driver needs no
    // display.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Drops events left in the queue so that they cannot cause an extra render.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    testing_support::ContentFolder folder;
    folder.Write("Scenes/Main.json", kPictureScene);
    folder.WritePicture("Resources/Texture/clue.png", 30, 20);
    folder.WritePicture("Resources/Texture/other.png", 40, 40);
    const std::string file = (folder.root() / "window.json").string();
    // The variable is set just for the call that makes the probes, so later tests in this process
    // do not pick it up.
    setenv("PINPOINT_FRAME_TIMES", file.c_str(), 1);
    app::WindowProbes probes = app::WindowProbesFor(app::ParseCommandLine({"--report-first-frame"}));
    unsetenv("PINPOINT_FRAME_TIMES");
    ASSERT_TRUE(probes);
    long frames = 0;
    testing::internal::CaptureStderr();
    {
        app::SessionOptions o;
        o.width = 320;
        o.height = 240;
        auto s = folder.Open(o);
        s->Start();
        probes(*s);
        // The loop is given the drawer and the clock, so both are declared before it and outlive
        // it.
        platform::OffscreenRenderer drawer;
        QuickClock clock;
        app::DesktopLoop loop(*s, drawer, platform::WindowView{320, 240, 320, 240}, clock);
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(loop.Step());
        // Of ten steps two render: one among the first five, and one after the new size and the
        // expose event give the loop cause to draw again.
        s->engine().scene().FindByPath("/Canvas/Clue")->transform().SetSizeDelta({210, 100});
        SDL_Event expose{};
        expose.type = SDL_WINDOWEVENT;
        expose.window.event = SDL_WINDOWEVENT_EXPOSED;
        SDL_PushEvent(&expose);
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(loop.Step());
        // Copied out because the loop ends with this scope, before the file can be read.
        frames = loop.stats().frames;
        EXPECT_EQ(loop.stats().renders, 2);
        EXPECT_FALSE(std::ifstream(file).good()) << "written when the game ends";
    }
    const std::string err = testing::internal::GetCapturedStderr();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    const std::size_t line = err.find("first-frame since-start=");
    ASSERT_NE(line, std::string::npos) << err;
    EXPECT_EQ(err.find("first-frame", line + 1), std::string::npos) << "the first frame only";
    nlohmann::json report = nlohmann::json::parse(std::ifstream(file));
    // Without this a loop that ran no frames would match an empty report.
    ASSERT_GE(frames, 2);
    EXPECT_EQ(long(report["windowFrames"].size()), frames) << "one for each frame, none for the idle waits";
}

}  // namespace

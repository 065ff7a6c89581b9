// The probes bench/run measures the game with: the start-up and scripted-run options, the
// session's frame hooks and the headless frame probe's report.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/loop/command_line.h"
#include "probes/frame_cpu_clock.h"
#include "probes/frame_probe.h"
#include "engine/game_object.h"
#include "support/content_folder.h"

namespace {

TEST(BenchOptions, FirstFrameReportAndExitAfter) {
    app::CommandLine plain = app::ParseCommandLine({});
    EXPECT_FALSE(plain.reportFirstFrame);
    EXPECT_LT(plain.exitAfter, 0) << "a player's window stays open";

    app::CommandLine c = app::ParseCommandLine({"--report-first-frame", "--exit-after", "2.5"});
    EXPECT_TRUE(c.reportFirstFrame);
    EXPECT_DOUBLE_EQ(c.exitAfter, 2.5);
    for (const char* bad : {"0", "-1", "soon", "2s", ""})
        EXPECT_THROW(app::ParseCommandLine({"--exit-after", bad}), std::invalid_argument) << bad;
    EXPECT_THROW(app::ParseCommandLine({"--exit-after"}), std::invalid_argument);
}

constexpr const char* kPictureScene = R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
    "children": [{"name": "Clue", "rect": {"sizeDelta": [200, 100]}, "components": [{"type": "Image", "sprite": "Texture/clue"}]},
                 {"name": "Gone", "active": false, "rect": {"sizeDelta": [50, 50]}, "components": [{"type": "Image", "sprite": "Texture/other"}]}]}]})";

TEST(SessionFrameHooks, RunAroundEveryFrame) {
    testing_support::ContentFolder folder;
    folder.Write("Scenes/Main.json", R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}]}]})");
    auto s = folder.Open();
    s->Start();
    std::vector<std::string> calls;
    s->SetFrameHooks([&] { calls.push_back("before " + std::to_string(s->engine().frameCount())); },
                     [&] { calls.push_back("after " + std::to_string(s->engine().frameCount())); });
    s->Tap(10, 10);  // three frames
    EXPECT_EQ(calls, (std::vector<std::string>{"before 0", "after 1", "before 1", "after 2", "before 2", "after 3"}));
    s->SetFrameHooks({}, {});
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
        app::FrameProbe probe(*s, file);
        s->Frames(2);
        s->engine().scene().FindByPath("/Canvas/Clue")->transform().SetSizeDelta({210, 100});
        s->Frames(1);
        ASSERT_TRUE(probe.Write());
    }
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
    EXPECT_EQ(report["onScreenPictureBytes"], 30 * 20 * 4);
    ASSERT_EQ(report["cachedPictures"].size(), 1u);
    EXPECT_NE(report["cachedPictures"][0].get<std::string>().find("clue.png"), std::string::npos);
    EXPECT_GT(report["peakRssKb"].get<long>(), 0);
}

// A clock whose time stands still and whose waits return at once.
struct StillClock : app::LoopClock {
    std::vector<std::string> calls;
    double Now() override { return 5; }
    void Sleep(double s) override { calls.push_back("sleep " + std::to_string(int(s * 1000))); }
    bool WaitForEvent(double s) override {
        calls.push_back("wait " + std::to_string(int(s * 1000)));
        return true;
    }
};

TEST(FrameCpuClock, NotesEveryFrameTheWindowRanAndPassesTheRestOn) {
    testing_support::ContentFolder folder;
    const std::string file = (folder.root() / "window.json").string();
    StillClock inner;
    {
        app::FrameCpuClock clock(inner, file);
        EXPECT_EQ(clock.Now(), 5);
        clock.Sleep(0.010);         // after a frame
        EXPECT_TRUE(clock.WaitForEvent(0.5));  // idle: no frame
        clock.Sleep(0.016);
    }
    EXPECT_EQ(inner.calls, (std::vector<std::string>{"sleep 10", "wait 500", "sleep 16"}));
    nlohmann::json report = nlohmann::json::parse(std::ifstream(file));
    ASSERT_EQ(report["windowFrames"].size(), 2u);
    for (auto& f : report["windowFrames"]) {
        EXPECT_GT(f[0].get<double>(), 0) << "the monotonic clock at the frame's start";
        EXPECT_GE(f[1].get<double>(), 0);
    }
    EXPECT_LE(report["windowFrames"][0][0].get<double>(), report["windowFrames"][1][0].get<double>());
}

}  // namespace

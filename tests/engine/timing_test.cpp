// Delayed calls, routines and messages run by name, in game time, on the frame loop.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/probe_components.h"
#include "support/content_folder.h"

using probe::Journal;

namespace {

// Each test begins during frame 1 with a started Recorder named R and an empty journal, so the
// frame numbers expected below count from there.
class Timing : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is shared by the whole process and may still hold lines of an earlier test.
        Journal().clear();
        folder.Write("Scenes/Main.json", R"({"objects": [{"name": "R", "components": [{"type": "Recorder"}]}]})");
        session = folder.Open();
        session->Start();
        session->Frames(1);  // frame 1: started
        recorder = session->engine().scene().FindByName("R")->GetComponent<probe::Recorder>();
        // Drops the Awake and Start lines of the setup, so that tests can compare the complete
        // journal.
        Journal().clear();
    }
    testing_support::ContentFolder folder;
    std::unique_ptr<app::Session> session;
    probe::Recorder* recorder = nullptr;
};

// A call runs in the first frame whose time is not before the due time, and runs once.
TEST_F(Timing, DelayedCallsRunOnTheFirstFrameTheirTimeHasCome) {
    // Called during frame 1 (time 1/60): 0.3 s later is 0.3167, reached at frame 19 (0.3167).
    recorder->Invoke("Ping", 0.3);
    // Due at 1/60 + 1 = 61/60 s, which is frame 61. Running 80 frames goes well past it, so a
    // repeated call would show.
    recorder->Invoke("Ping", 1.0);
    session->Frames(80);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"R.Ping@19", "R.Ping@61"}));
}

// Half a second is 30 frames, so steps starting at frame 1 follow at 31 and 61.
TEST_F(Timing, RoutinesRunAtOnceThenResumeAfterTheirWaitUntilStopped) {
    recorder->StartCoroutine("Counter");
    EXPECT_EQ(Journal(), std::vector<std::string>{"R.tick@1"}) << "the first step runs inside the call";
    session->Frames(60);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"R.tick@1", "R.tick@31", "R.tick@61"}));
    recorder->StopCoroutine("Counter");
    // Long enough for two more steps, had the stop not worked.
    session->Frames(60);
    EXPECT_EQ(Journal().size(), 3u);
}

// The routine and the delayed call are both due at frame 31, so one frame shows which of them
// survives.
TEST_F(Timing, DeactivatingTheObjectStopsItsRoutinesButNotItsDelayedCalls) {
    recorder->StartCoroutine("Counter");
    recorder->Invoke("Ping", 0.5);
    recorder->gameObject().SetActive(false);
    session->Frames(60);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"R.tick@1", "R.Ping@31"}));
}

TEST_F(Timing, MessagesByNameArriveInTheNextFrame) {
    session->engine().PostMessage("R", "Ping");
    // No object has this name. That must become a logged error when the message is delivered,
    // without holding back the other one.
    session->engine().PostMessage("Nobody", "Ping");
    // Posting only queues the message; nothing runs inside the call.
    EXPECT_TRUE(Journal().empty());
    session->Frames(1);
    EXPECT_EQ(Journal(), std::vector<std::string>{"R.Ping@2"});
    auto errors = session->engine().log().TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nobody"), std::string::npos);
}

TEST_F(Timing, AFailingCallIsLoggedAndTheGameGoesOn) {
    // The failing call is put first, so that the Ping after it proves the loop went on.
    recorder->Invoke("Fail", 0);
    recorder->Invoke("Ping", 0);
    recorder->Invoke("NoSuchMethod", 0);
    // Empties the log, so that the two errors counted below come from this frame.
    session->engine().log().TakeErrors();
    session->Frames(1);
    EXPECT_EQ(Journal(), std::vector<std::string>{"R.Ping@2"});
    auto errors = session->engine().log().TakeErrors();
    // One error for the exception and one for the unknown method name. The first carries the
    // exception's own text, unchanged.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "面板Ad2Panel不存在");
}

}  // namespace

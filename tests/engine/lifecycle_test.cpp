// Wake, start, update and destroy: when they run and in which order.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/game_object.h"
#include "engine/load_context.h"
#include "engine/scene_load.h"
#include "engine/probe_components.h"
#include "support/content_folder.h"

using probe::Journal;

namespace {

// Three objects; the middle one has the late class, the last the early class.
const char* kScene = R"({"objects": [
  {"name": "A", "components": [{"type": "Recorder"}]},
  {"name": "B", "components": [{"type": "LateRecorder"}]},
  {"name": "C", "components": [{"type": "EarlyRecorder"}],
   "children": [{"name": "Sleeper", "active": false, "components": [{"type": "Recorder"}]}]}
]})";

// Loads the three-object scene and leaves the frames to each test: no Start has run yet when a
// test body begins.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is shared between tests, and the Awake lines of this load belong to what the
        // first test compares, so it is emptied before the load and not after.
        Journal().clear();
        folder.Write("Scenes/Main.json", kScene);
        session = folder.Open();
        session->Start();
    }
    testing_support::ContentFolder folder;
    // Declared after the folder, so it is destroyed first, while its content still exists.
    std::unique_ptr<app::Session> session;
};

TEST_F(Lifecycle, EveryAwakeBeforeAnyStartBothInExecutionOrder) {
    session->Frames(1);
    // The scene lists A, B, C, but the early class on C goes first and the late class on B last,
    // in both phases. Sleeper is inactive and leaves no line.
    std::vector<std::string> expected = {"C.Awake", "A.Awake", "B.Awake", "C.Start", "A.Start", "B.Start"};
    EXPECT_EQ(Journal(), expected);
}

TEST_F(Lifecycle, InactiveObjectsWakeWhenActivatedAndStartBeforeTheirFirstUpdate) {
    session->Frames(1);
    Journal().clear();
    auto* sleeper = session->engine().scene().FindByName("Sleeper");
    sleeper->SetActive(true);
    // Waking happens inside SetActive, before it returns; Start waits for the next frame.
    EXPECT_EQ(Journal(), std::vector<std::string>{"Sleeper.Awake"});
    session->Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Sleeper.Awake", "Sleeper.Start"}));
    sleeper->SetActive(false);
    sleeper->SetActive(true);
    session->Frames(1);
    EXPECT_EQ(Journal().size(), 2u) << "wakes and starts once only";
}

TEST_F(Lifecycle, ASwitchedOffComponentStartsInTheFrameAfterItIsSwitchedOn) {
    auto* recorder = session->engine().scene().FindByName("A")->GetComponent<probe::Recorder>();
    // Switched off before the first frame, so its Start is still pending and the three frames must
    // not use it up.
    recorder->SetEnabled(false);
    session->Frames(3);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "A.Start"), 0);
    recorder->logUpdates = true;
    recorder->SetEnabled(true);
    Journal().clear();
    session->Frames(2);
    // The first frame gives Start and then Update, the second only Update.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.Start", "A.Update", "A.Update"}));
}

TEST_F(Lifecycle, ActiveInTheHierarchyFollowsMovesAndActivations) {
    auto& scene = session->engine().scene();
    auto* a = scene.FindByName("A");
    auto* sleeper = scene.FindByName("Sleeper");
    engine::GameObject* child = a->AddChild("Child");
    // The chain is now C, Sleeper, A, Child; Sleeper is off, so both nodes below it count as
    // inactive though their own switches are on.
    a->SetParent(sleeper, false);
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_FALSE(sleeper->AddChild("Born asleep")->activeInHierarchy());
    sleeper->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    // Switching off C, three levels above Child, must reach it as well.
    scene.FindByName("C")->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    a->SetParent(nullptr, false);
    EXPECT_TRUE(child->activeInHierarchy()) << "a root is active by itself";
    // Child's own switch goes off first, so that the parent's off and on could wrongly revive it.
    child->SetActive(false);
    a->SetActive(false);
    a->SetActive(true);
    EXPECT_FALSE(child->activeInHierarchy()) << "its own switch stays off";
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    session->Frames(1);
    auto& scene = session->engine().scene();
    auto* a = scene.FindByName("A");
    auto* recorder = a->GetComponent<probe::Recorder>();
    recorder->logUpdates = true;
    Journal().clear();
    scene.Destroy(a);
    // Still there until the frame ends, but not found by name any more.
    EXPECT_EQ(scene.FindByName("A"), nullptr);
    // Destroy only marks the object: it leaves the name lookup at once but stays among the roots
    // until the frame ends.
    EXPECT_EQ(scene.roots().size(), 3u);
    session->Frames(1);
    // Updates are being logged here, so a missing A.Update line proves that the frame skipped the
    // marked object.
    EXPECT_EQ(Journal(), std::vector<std::string>{"A.OnDestroy"}) << "a destroyed component gets no more updates";
    EXPECT_EQ(scene.roots().size(), 2u);
}

TEST_F(Lifecycle, KeptObjectsSurviveAReloadEverythingElseIsMadeAnew) {
    session->Frames(1);
    auto& e = session->engine();
    e.KeepAcrossLoads(*e.scene().FindByName("B"));
    auto* oldA = e.scene().FindByName("A");
    Journal().clear();
    e.ReloadScene();
    session->Frames(2);
    auto& scene = e.scene();
    int bs = 0;
    // Counted by hand because a lookup by name returns one object and could not tell one B from
    // two.
    for (auto& r : scene.roots()) bs += r->name() == "B";
    EXPECT_EQ(bs, 2) << "the kept B and the B of the reloaded scene";
    EXPECT_NE(scene.FindByName("A"), nullptr);
    (void)oldA;
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "A.OnDestroy"), Journal().end());
    // The journal was emptied after the first load, so this line can only come from the new A.
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "A.Awake"), Journal().end());
}

// The web page loads its scene in steps with the browser working between them: nothing wakes
// before the last step, and then everything wakes as in a load at once.
TEST(SceneInSteps, WakesNothingUntilItsLastStepThenAsOneLoad) {
    Journal().clear();
    testing_support::ContentFolder folder;
    folder.Write("Scenes/Main.json", kScene);
    // The session is opened but not started, so the scene stays empty until the load below fills
    // it.
    auto session = folder.Open();
    auto& scene = session->engine().scene();
    engine::SceneLoad load(session->engine(), "Main");
    // Next returns true while steps remain and false once the waking step is done.
    EXPECT_TRUE(load.Next());  // read
    EXPECT_TRUE(scene.roots().empty());
    EXPECT_TRUE(load.Next());  // built
    EXPECT_EQ(scene.roots().size(), 3u);
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(load.Next());  // woken
    EXPECT_EQ(Journal(), (std::vector<std::string>{"C.Awake", "A.Awake", "B.Awake"}));
    EXPECT_EQ(session->engine().sceneName(), "Main");
    session->Frames(1);
    // Three Awake lines from the last step plus three Start lines from this frame.
    EXPECT_EQ(Journal().size(), 6u);
}

TEST(SceneInSteps, ABrokenOrDroppedLoadLeavesNothingAwake) {
    const char* broken = R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}]},
        {"name": "B", "components": [{"type": "Nope"}]}]})";
    // The broken scene is valid JSON, so reading succeeds and the unknown type throws while
    // building, after A was listed. The dropped one is built completely but never woken.
    for (bool drop : {false, true}) {
        Journal().clear();
        testing_support::ContentFolder folder;
        folder.Write("Scenes/Main.json", drop ? kScene : broken);
        auto session = folder.Open();
        {
            // The inner scope destroys the load before the frame runs, which must take the objects
            // built so far with it.
            engine::SceneLoad load(session->engine(), "Main");
            EXPECT_TRUE(load.Next());
            if (drop) EXPECT_TRUE(load.Next());
            else EXPECT_THROW(load.Next(), engine::SceneError);
        }
        session->Frames(1);
        EXPECT_TRUE(session->engine().scene().roots().empty()) << (drop ? "dropped" : "broken");
        // Only Awake lines are ruled out; other lines may appear.
        for (const std::string& line : Journal())
            EXPECT_EQ(line.find("Awake"), std::string::npos) << (drop ? "dropped: " : "broken: ") << line;
    }
}

}  // namespace

// The answer by rewarded video: the wrong panel's video button asks the ad facade for the
// video and reports the "OpenAnswer" event at once; the result panel opens when the activity
// reports the video watched (TestBackCall), and never otherwise.
#include "app/headless/state_report.h"
#include "engine/engine.h"
#include "play_fixture.h"
#include "play_stand_ins.h"

namespace play_test {
namespace {

using nlohmann::json;

class AnswerByVideo : public PlayTest {
protected:
    // Judges a point 100 units to the right of the answer's, which counts as wrong, and closes the
    // verdict. It launches afresh, so one test may call it more than once.
    void ToWrongPanel() {
        LaunchAt({1, 1, 1});
        PlayToPicture();
        Judge(AnswerOf(1).x + 100, AnswerOf(1).y);
        TapObject("NotPanel:CloseBtn");
        ASSERT_TRUE(Shown("WrongPanel"));
    }
    // An analytics entry is an array: the kind, the event's name and an object of parameters.
    const json kEvent = json{"event", "OpenAnswer", {{"OpenAnswer", "OpenAnswer"}}};
};

TEST_F(AnswerByVideo, AWatchedVideoOpensTheAnswer) {
    // Each round relaunches, so the second again expects one call and one event, not two.
    for (bool byDriver : {true, false}) {
        SCOPED_TRACE(byDriver ? "the driver's reward" : "the video's countdown ran out");
        ToWrongPanel();
        TapObject("WrongPanel:VideoBtn");
        json state = State();
        EXPECT_EQ(state["javaCalls"], (json{{"VRewardVideo"}}));
        EXPECT_EQ(analytics, (json{kEvent})) << "the event goes out at the press";
        EXPECT_FALSE(state["panels"]["SolvePanel"]);
        if (byDriver)
            app::Reward(*s);
        else
            s->Wait(5);
        s->Frames(1);
        state = State();
        EXPECT_TRUE(state["panels"]["SolvePanel"]);
        EXPECT_FALSE(state["panels"]["HintPanel"]);
        EXPECT_TRUE(state["panels"]["WrongPanel"]) << "the wrong panel stays under the answer";
        EXPECT_EQ(state["errors"], json::array());
        // Still one entry: the reward itself reports nothing more.
        EXPECT_EQ(analytics, (json{kEvent}));
    }
}

TEST_F(AnswerByVideo, AVideoClosedEarlyChangesNothing) {
    ToWrongPanel();
    TapObject("WrongPanel:VideoBtn");
    TapObject("/StandinActivity/RewardVideo/CloseBtn");
    // Longer than the five seconds after which an unclosed video pays out, so a countdown that
    // kept running would show up below.
    s->Wait(6);
    json state = State();
    EXPECT_FALSE(state["panels"]["SolvePanel"]);
    EXPECT_TRUE(state["panels"]["WrongPanel"]);
    EXPECT_EQ(analytics, (json{kEvent}));
    // The wrong panel stays usable meanwhile.
    TapObject("WrongPanel:AgainBtn");
    EXPECT_TRUE(Shown("QuestionPanel"));
}

TEST_F(AnswerByVideo, AnAnswerSeenByVideoCountsAsSolvedOnNext) {
    ToWrongPanel();
    TapObject("WrongPanel:VideoBtn");
    app::Reward(*s);
    s->Frames(1);
    TapObject("SolvePanel:NextBtn");
    auto& stageSelect = *Object("ChoiceLevelPanel").GetComponent<StageSelectStandIn>();
    EXPECT_EQ(stageSelect.rightNum, 1);
    json state = State();
    EXPECT_EQ(state["cursor"], (json{{"json", 1}, {"stage", 1}, {"section", 2}}));
    EXPECT_TRUE(state["panels"]["QuestionPanel"]);
    EXPECT_EQ(analytics, (json{kEvent, {"missionBegin", "1"}}));
}

TEST_F(AnswerByVideo, WithoutAnAdFacadeOnlyTheEventGoesOut) {
    // Leaves the facade and its bridge out of the scene; it has to come before ToWrongPanel, which
    // loads the scene.
    scene.ads = false;
    ToWrongPanel();
    TapObject("WrongPanel:VideoBtn");
    app::Reward(*s);
    s->Frames(1);
    json state = State();
    EXPECT_FALSE(state["panels"]["SolvePanel"]);
    EXPECT_EQ(analytics, (json{kEvent}));
}

TEST_F(AnswerByVideo, AVideoWatchedAfterTheSceneReloadedShowsTheAnswerOfTheNewScene) {
    ToWrongPanel();
    TapObject("WrongPanel:VideoBtn");
    // The panel that asked for the video is gone after this. PlayToPicture goes no further than
    // the picture, so no wrong panel is open in the new scene, and the reward must still find the
    // new result panel.
    s->engine().ReloadScene();  // as a change of language does
    s->Frames(2);
    PlayToPicture();
    app::Reward(*s);
    s->Frames(1);
    json state = State();
    EXPECT_TRUE(state["panels"]["SolvePanel"]);
    EXPECT_EQ(state["errors"], json::array());
}

}  // namespace
}  // namespace play_test

// The result panel's next button: the solve is counted once, the cursor moves on (to the next
// stage with its intro, to the next case), the next question opens, the progress is saved and
// a mission start is reported; after the very last question the end panel opens instead.
// The fixture's content is two cases of two stages each.
#include "app/headless/state_report.h"
#include "core/person_data.h"
#include "engine/game_object.h"
#include "play_fixture.h"
#include "play_stand_ins.h"

namespace play_test {
namespace {

using nlohmann::json;

class ResultNext : public PlayTest {
protected:
    // Plays the current question right and presses next on the result panel.
    void SolveAndNext() {
        Judge(AnswerOf(section).x, AnswerOf(section).y);
        TapObject("RigthtPanel:CloseBtn");
        ASSERT_TRUE(Shown("SolvePanel"));
        TapObject("SolvePanel:NextBtn");
    }
    void PlayAt(Position at, Position max) {
        section = at.section;
        LaunchAt(at, max);
        PlayToPicture();
    }
    void PlayAt(Position at) { PlayAt(at, at); }
    StageSelectStandIn& StageSelect() { return *Object("ChoiceLevelPanel").GetComponent<StageSelectStandIn>(); }
    std::string Text(const std::string& target) { return app::DumpObject(*s, Object(target))["text"]; }
    static json Missions(const char* stage) { return json::array({json::array({"missionBegin", stage})}); }
    static json Cursor(int j, int st, int se) { return {{"json", j}, {"stage", st}, {"section", se}}; }
    static json Saved(const json& prefs) {
        json saved;
        for (const char* key : {PersonData::CurrentJsonId, PersonData::CurrentStageId, PersonData::CurrentSectionId,
                                PersonData::maxJsonId, PersonData::maxStageId, PersonData::maxSectionId})
            saved.push_back(prefs.value(key, 0));
        return saved;
    }
    int section = 1;
};

TEST_F(ResultNext, NextMovesToTheNextQuestionOfTheStage) {
    PlayAt({1, 1, 1});
    SolveAndNext();
    json state = State();
    EXPECT_EQ(state["cursor"], Cursor(1, 1, 2));
    EXPECT_TRUE(state["panels"]["QuestionPanel"]);
    EXPECT_FALSE(state["panels"]["SolvePanel"]);
    EXPECT_FALSE(state["panels"]["StageStrart"]);
    EXPECT_TRUE(state["panels"]["GamePanel"]);
    EXPECT_EQ(Text("QuestionPanel:bg/ShowTextBG/TitleText"), "2. C1S1Q2");
    EXPECT_EQ(Saved(state["prefs"]), (json{1, 1, 2, 1, 1, 2}));
    EXPECT_EQ(analytics, Missions("1"));
    // The hidden result panel already holds the next answer.
    EXPECT_EQ(Text("SolvePanel:ShowText/Viewport/Content/Text"), "Answer C1S1Q2");
    EXPECT_EQ(Object("SolvePanel:RightImage").transform().rectSize().x, AnswerOf(2).w);
}

TEST_F(ResultNext, AFirstSolveRaisesTheStageSelectsCounterOnce) {
    PlayAt({1, 1, 1});
    SolveAndNext();
    EXPECT_EQ(StageSelect().rightNum, 1);
    EXPECT_EQ(StageSelect().shownRightNum, 1);
    TapObject("QuestionPanel:bg/ShowTextBG/CloseBtn");
    section = 2;
    SolveAndNext();
    EXPECT_EQ(StageSelect().rightNum, 2);
    EXPECT_EQ(StageSelect().shownRightNum, 2);
}

TEST_F(ResultNext, AReplayedSectionIsNotCountedAgain) {
    PlayAt({1, 1, 1}, {1, 1, 3});  // sections 1 and 2 were solved before
    SolveAndNext();
    EXPECT_EQ(StageSelect().rightNum, 0);
    EXPECT_EQ(StageSelect().shownRightNum, -1) << "the counter was not asked to show";
    EXPECT_EQ(State()["cursor"], Cursor(1, 1, 2));
}

TEST_F(ResultNext, TheFourthSectionOfAMiddleStageEntersTheNextStage) {
    PlayAt({1, 1, 4});
    SolveAndNext();
    json state = State();
    EXPECT_EQ(state["cursor"], Cursor(1, 2, 1));
    EXPECT_TRUE(state["panels"]["StageStrart"]);
    EXPECT_TRUE(state["panels"]["QuestionPanel"]);
    EXPECT_EQ(Journal().back(), "StageStrart.ChangeAllText C1S2");
    EXPECT_EQ(app::DumpObject(*s, Object("GamePanel:UI/GameImageMask/GameImage"))["sprite"], "Texture/Image/illust/C1S2");
    EXPECT_EQ(Saved(state["prefs"]), (json{1, 2, 1, 1, 2, 1}));
    EXPECT_EQ(analytics, Missions("2")) << "the new stage's id";
    // The player closes the intro and the question, and plays on.
    TapObject("StageStrart:CloseBtn");
    EXPECT_EQ(Text("QuestionPanel:bg/ShowTextBG/TitleText"), "1. C1S2Q1");
}

TEST_F(ResultNext, TheLastStageOfACaseEntersTheNextCase) {
    PlayAt({1, 2, 4});
    SolveAndNext();
    json state = State();
    EXPECT_EQ(state["cursor"], Cursor(2, 1, 1));
    EXPECT_TRUE(state["panels"]["StageStrart"]);
    EXPECT_TRUE(state["panels"]["QuestionPanel"]);
    EXPECT_EQ(analytics, Missions("1"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"StageStrart.ChangeStageStartImage 1", "StageStrart.ChangeAllText C1S2",
                                                   "StageStrart.ChangeStageStartImage 2", "StageStrart.ChangeAllText C2S1"}));
    EXPECT_EQ(state["prefs"][PersonData::CurrentJsonId], 2);
    EXPECT_FALSE(state["prefs"].contains(PersonData::Over));
}

TEST_F(ResultNext, TheVeryLastQuestionOpensTheEndPanelAndLeavesTheCursor) {
    PlayAt({2, 2, 4});
    SolveAndNext();
    json state = State();
    EXPECT_EQ(state["cursor"], Cursor(2, 2, 4));
    EXPECT_TRUE(state["panels"]["WaitPanel"]);
    EXPECT_FALSE(state["panels"]["QuestionPanel"]);
    EXPECT_FALSE(state["panels"]["StageStrart"]);
    EXPECT_FALSE(state["panels"]["SolvePanel"]);
    EXPECT_EQ(state["prefs"][PersonData::Over], 1);
    EXPECT_EQ(Saved(state["prefs"]), (json{2, 2, 4, 2, 2, 4}));
    EXPECT_EQ(analytics, Missions("2")) << "the unchanged stage id";
    EXPECT_EQ(StageSelect().rightNum, 1);
    // The end panel leads to the stage select over the game screen, which stays.
    TapObject("WaitPanel:CloseBtn");
    state = State();
    EXPECT_TRUE(state["panels"]["ChoiceLevelPanel"]);
    EXPECT_FALSE(state["panels"]["WaitPanel"]);
    EXPECT_TRUE(state["panels"]["GamePanel"]);
}

TEST_F(ResultNext, AStartAfterTheEndCountsTheLastSectionSolved) {
    PlayAt({2, 2, 4});
    SolveAndNext();
    s->Frames(1);
    Launch();  // what the first run saved
    PlayToPicture();
    SolveAndNext();
    EXPECT_EQ(StageSelect().rightNum, 0) << "\"Over\" marked it solved at the start";
    EXPECT_TRUE(Shown("WaitPanel"));
}

TEST_F(ResultNext, TheProgressSurvivesARestart) {
    PlayAt({1, 1, 3});
    SolveAndNext();
    s->Frames(1);
    Launch();
    Play();
    EXPECT_EQ(State()["cursor"], Cursor(1, 1, 4));
    EXPECT_EQ(Text("QuestionPanel:bg/ShowTextBG/TitleText"), "4. C1S1Q4");
}

}  // namespace
}  // namespace play_test

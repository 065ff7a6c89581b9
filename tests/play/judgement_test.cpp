// The clue image judges a marked spot one second after the answer button: inside the answer
// area, or without one closer than 50 picture units to the answer point, is right, whatever the
// zoom and offset of the picture.
#include "app/headless/state_report.h"
#include "core/ui_game_manager.h"
#include "play_fixture.h"

namespace play_test {
namespace {

using nlohmann::json;

class ClueImageJudgement : public PlayTest {};

struct View {
    float zoomChange;  // pixels of pinch from the full view: 100 px is one zoom step
    float dx, dy;      // then a drag by this many layout units
    const char* name;
};

struct Spot {
    float dx, dy;  // from the answer point
    bool right;
};

TEST_F(ClueImageJudgement, RightIsCloserThanFiftyUnitsAtEveryZoomAndOffset) {
    const View views[] = {
        {0, 0, 0, "full view"},         {100, 0, 0, "zoom 2"},         {100, 100, -200, "zoom 2 offset (100, -200)"},
        {150, -60, 120, "zoom 2.5 offset (-60, 120)"}, {50, 40, 80, "zoom 1.5 offset (40, 80)"},
    };
    const Spot spots[] = {{50, 0, false},   {0, -50, false},   {30, 40, false}, {-40, -30, false}, {49.9f, 0, true},
                          {0, -49.9f, true}, {-29.9f, 39.9f, true}, {0, 0, true}, {80, 0, false}};
    const SectionAnswer& answer = AnswerOf(1);
    for (const View& v : views)
        for (const Spot& spot : spots) {
            SCOPED_TRACE(std::string(v.name) + ", spot " + std::to_string(spot.dx) + ", " + std::to_string(spot.dy));
            LaunchAt({1, 1, 1});
            PlayToPicture();
            if (v.zoomChange != 0) PinchBy(v.zoomChange);
            if (v.dx != 0 || v.dy != 0) DragBy(v.dx, v.dy);
            json before = Picture();
            ASSERT_EQ(before["offset"], (json{v.dx, v.dy}));
            Judge(answer.x + spot.dx, answer.y + spot.dy);
            json state = State();
            EXPECT_EQ(state["panels"]["RigthtPanel"], spot.right);
            EXPECT_EQ(state["panels"]["NotPanel"], !spot.right);
            // A right verdict returns the picture to its full view; after a wrong one the player
            // comes back to the picture as they left it.
            json view = spot.right ? json{{"zoom", 1.0}, {"offset", {0.0, 0.0}}} : json{{"zoom", before["zoom"]}, {"offset", before["offset"]}};
            view["redPoint"] = nullptr;
            view["answerButton"] = false;
            EXPECT_EQ(state["picture"], view);
        }
}

TEST_F(ClueImageJudgement, TheVerdictComesOneSecondAfterTheAnswerButton) {
    LaunchAt({1, 1, 1});
    PlayToPicture();
    TapPicture(20, -30);
    PressAnswer();
    EXPECT_FALSE(Shown("RigthtPanel"));
    EXPECT_EQ(Picture()["answerButton"], false);
    s->Wait(0.9);
    EXPECT_FALSE(Shown("RigthtPanel"));
    EXPECT_EQ(Picture()["redPoint"], (json{20.0, -30.0})) << "the spot stays marked during the effect";
    s->Wait(0.2);
    EXPECT_TRUE(Shown("RigthtPanel"));
    EXPECT_TRUE(Shown("GamePanel")) << "the game screen stays open under the verdict";
}

TEST_F(ClueImageJudgement, ZoomingAndDraggingDuringTheWaitDoNotChangeTheVerdict) {
    LaunchAt({1, 1, 1});
    PlayToPicture();
    TapPicture(20 + 60, -30);  // 60 units off: wrong
    PressAnswer();
    PinchBy(100);
    DragBy(-150, 100);
    EXPECT_EQ(Picture()["redPoint"], (json{80.0, -30.0})) << "the spot is fixed in the picture";
    s->Wait(1.0);
    EXPECT_TRUE(Shown("NotPanel"));
    EXPECT_FALSE(Shown("RigthtPanel"));
    EXPECT_EQ(Picture()["zoom"], 2.0) << "a wrong verdict keeps the view";
}

TEST_F(ClueImageJudgement, TapsWhileJudgingMarkNothing) {
    LaunchAt({1, 1, 1});
    PlayToPicture();
    TapPicture(100, 100);  // wrong
    PressAnswer();
    TapPicture(20, -30);  // the answer, but too late
    EXPECT_EQ(Picture()["redPoint"], (json{100.0, 100.0}));
    EXPECT_EQ(Picture()["answerButton"], false);
    s->Wait(1.0);
    EXPECT_TRUE(Shown("NotPanel"));
}

TEST_F(ClueImageJudgement, AFurtherTapMovesTheSpotAndTheLastOneIsJudged) {
    LaunchAt({1, 1, 1});
    PlayToPicture();
    TapPicture(-200, 300);
    TapPicture(20, -30);
    EXPECT_EQ(Picture()["redPoint"], (json{20.0, -30.0}));
    PressAnswer();
    s->Wait(1.0);
    EXPECT_TRUE(Shown("RigthtPanel"));
}

TEST_F(ClueImageJudgement, TwoFingersOnTheScreenMarkNoSpot) {
    LaunchAt({1, 1, 1});
    PlayToPicture();
    engine::Vec2 at = app::PictureToScreen(*s, 20, -30);
    s->Down(1, 100, 1000);  // a second finger rests elsewhere
    s->Frames(1);
    s->Down(0, at.x, at.y);
    s->Frames(1);
    s->Up(0, at.x, at.y);
    s->Frames(1);
    EXPECT_EQ(Picture()["redPoint"], nullptr);
    s->Up(1, 100, 1000);
    s->Frames(1);
}

// A question with an answer area is right anywhere inside one of its shapes and nowhere else,
// whatever the 50-unit circle about its point would say.
class AreaJudgement : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        answerAreas[1] = json::array({
            {{"shape", "circle"}, {"x", -150}, {"y", 200}, {"r", 40}},
            {{"shape", "rect"}, {"x", 40}, {"y", -30}, {"w", 120}, {"h", 60}},  // about the point (20, -30)
            {{"shape", "polygon"}, {"points", {{-200, -300}, {-100, -300}, {-150, -200}}}},
        });
    }
    // The wrong panel's message showing, by its child's name.
    std::string Message() {
        std::string shown;
        for (int i = 1; i <= 5; ++i)
            if (app::DumpObject(*s, Object("WrongPanel:Text" + std::to_string(i)))["active"]) shown += "Text" + std::to_string(i);
        return shown;
    }
};

TEST_F(AreaJudgement, InsideAnyShapeIsRightOutsideAllIsWrong) {
    struct Spot {
        float x, y;
        bool right;
        const char* what;
    };
    const Spot spots[] = {
        {-150, 200, true, "the circle's centre"},      {-150 + 39, 200, true, "inside the circle's edge"},
        {-150 + 41, 200, false, "just past the circle"}, {-150, 200 - 39.5f, true, "inside its bottom"},
        {99, -1, true, "the rectangle's corner"},       {-19, -59, true, "its far corner"},
        {101, -30, false, "right of the rectangle"},    {40, 1, false, "above it"},
        {20, 15, false, "45 units from the point but outside every shape"},
        {-150, -250, true, "inside the triangle"},      {-199, -299, true, "in its corner"},
        {-150, -195, false, "past its tip"},            {-110, -220, false, "beside its slope"},
        {250, 350, false, "far away"},
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.what);
        LaunchAt({1, 1, 1});
        PlayToPicture();
        Judge(spot.x, spot.y);
        json panels = State()["panels"];
        EXPECT_EQ(panels["RigthtPanel"], spot.right);
        EXPECT_EQ(panels["NotPanel"], !spot.right);
    }
}

TEST_F(AreaJudgement, WithoutAnAreaTheFiftyUnitCircleJudgesAsBefore) {
    // Section 2 has no area: its point (-120, 240) and the circle of 50 judge.
    LaunchAt({1, 1, 2});
    PlayToPicture();
    Judge(-120 + 49.5f, 240);
    EXPECT_TRUE(Shown("RigthtPanel"));
    LaunchAt({1, 1, 2});
    PlayToPicture();
    Judge(-120, 240 - 50);
    EXPECT_TRUE(Shown("NotPanel"));
}

TEST_F(AreaJudgement, AWrongPanelSaysNearMissesApartFromMisses) {
    struct Spot {
        float x, y;
        bool near;
        const char* what;
    };
    const Spot spots[] = {
        {-150 + 41, 200, true, "a unit past the circle"}, {101 + 38, -30, true, "38 units right of the rectangle"},
        {-150, -195 + 30, true, "above the triangle's tip"},  {101 + 45, -30, false, "45 units off"},
        {250, 350, false, "far away"},
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.what);
        for (int seed = 1; seed <= 6; ++seed) {
            options.seed = seed;
            LaunchAt({1, 1, 1});
            PlayToPicture();
            Judge(spot.x, spot.y);
            TapObject("NotPanel:CloseBtn");
            const std::string shown = Message();
            if (spot.near)
                EXPECT_TRUE(shown == "Text1" || shown == "Text5") << shown;
            else
                EXPECT_TRUE(shown == "Text2" || shown == "Text3" || shown == "Text4") << shown;
        }
    }
}

TEST_F(AreaJudgement, AnotherTryFindsThePictureAsTheWrongVerdictLeftItANewQuestionAtTheFullView) {
    LaunchAt({1, 1, 1});
    PlayToPicture();
    PinchBy(60);
    DragBy(-100, 120);
    json view = Picture();
    ASSERT_EQ(view["zoom"], 1.6);
    Judge(100, 100);  // wrong, and in view
    TapObject("NotPanel:CloseBtn");
    TapObject("WrongPanel:AgainBtn");
    TapObject("QuestionPanel:bg/ShowTextBG/CloseBtn");
    EXPECT_EQ(Picture()["zoom"], 1.6);
    EXPECT_EQ(Picture()["offset"], view["offset"]);
    // Right this time: the full view, and the next question starts there.
    Judge(40, -30);
    EXPECT_EQ(Picture()["zoom"], 1.0);
    TapObject("RigthtPanel:CloseBtn");
    TapObject("SolvePanel:NextBtn");
    EXPECT_EQ(State()["cursor"], (json{{"json", 1}, {"stage", 1}, {"section", 2}}));
    EXPECT_EQ(Picture()["zoom"], 1.0);
}

TEST_F(AreaJudgement, AWrongVerdictsViewGoesWhenThePlayerTurnsToAnotherQuestion) {
    LaunchAt({1, 1, 1});
    PlayToPicture();
    PinchBy(100);
    Judge(100, 100);  // wrong, the view kept
    TapObject("NotPanel:CloseBtn");
    ASSERT_EQ(Picture()["zoom"], 2.0);
    // The wrong panel's list button, and another question from the stage select's lists.
    TapObject("WrongPanel:ListBtn");
    UIGameManager::Instance().SetCurrentSectionId(2);  // as the question review starts a question
    s->Frames(1);
    EXPECT_EQ(Picture()["zoom"], 1.0);
    EXPECT_EQ(Picture()["offset"], (json{0.0, 0.0}));
}

}  // namespace
}  // namespace play_test

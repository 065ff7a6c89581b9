// The clue image judges a marked spot one second after the answer button: closer than 50
// picture units to the answer point is right, whatever the zoom and offset of the picture.
#include "app/headless/state_report.h"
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
            // Every verdict returns the picture to its full view.
            EXPECT_EQ(state["picture"], (json{{"zoom", 1.0}, {"offset", {0.0, 0.0}}, {"redPoint", nullptr}, {"answerButton", false}}));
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
    EXPECT_EQ(Picture()["zoom"], 1.0);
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

}  // namespace
}  // namespace play_test

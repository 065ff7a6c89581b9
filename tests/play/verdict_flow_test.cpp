// From the verdict on: the right verdict leads to the result panel, the first wrong verdict to
// the wrong panel with its ways on; both trade the banner for the rectangle ad while open.
#include <set>

#include "app/headless/state_report.h"
#include "engine/game_object.h"
#include "play_fixture.h"

namespace play_test {
namespace {

using nlohmann::json;
using Calls = std::vector<std::string>;

class VerdictPanels : public PlayTest {
protected:
    // Leaves the picture of the first question open, with the ad facade present. A test that needs
    // other scene options sets them and launches again.
    void SetUp() override {
        PlayTest::SetUp();
        LaunchAt({1, 1, 1});
        PlayToPicture();
    }
    void JudgeRight() { Judge(AnswerOf(1).x, AnswerOf(1).y); }
    // The shift of 100 units to the right takes the point off the answer.
    void JudgeWrong() { Judge(AnswerOf(1).x + 100, AnswerOf(1).y); }
    json Dump(const std::string& target) { return app::DumpObject(*s, Object(target)); }
    // The wrong panel's messages that are showing.
    std::vector<std::string> Messages() {
        std::vector<std::string> shown;
        for (int i = 1; i <= 4; ++i)
            if (json d = Dump("WrongPanel:Text" + std::to_string(i)); d["active"]) shown.push_back(d["text"]);
        return shown;
    }
};

// With the CSJ network: HideBanner, ShowRect, HiddenShowRect and ShowBanner as they reach the activity.
const char* const kHideBanner = "CloseBanner600_90";
const char* const kShowRect = "BannerloadExpressAd_600_500_custom";
const char* const kHideRect = "CloseBanner600_500_custom";
const char* const kShowBanner = "BannerloadExpressAd_600_90";

TEST_F(VerdictPanels, RightShowsItselfThenTradesTheBannerForTheRectangle) {
    // Each recorded call is followed by those watched panels that were showing when it was made,
    // which lets the expectations below check the order of ads and panels as well as the calls.
    WatchPanelsDuringAdCalls({"RigthtPanel", "SolvePanel"});
    JudgeRight();
    // RigthtPanel alone is named, so the verdict was already up when the banner went and the
    // result panel was not.
    EXPECT_EQ(TakeAdCalls(), (Calls{std::string(kHideBanner) + " RigthtPanel", std::string(kShowRect) + " RigthtPanel"}));
    TapObject("RigthtPanel:CloseBtn");
    // The ads change back before the result panel opens and the verdict hides.
    EXPECT_EQ(TakeAdCalls(), (Calls{std::string(kHideRect) + " RigthtPanel", std::string(kShowBanner) + " RigthtPanel"}));
    json panels = State()["panels"];
    EXPECT_TRUE(panels["SolvePanel"]);
    EXPECT_FALSE(panels["RigthtPanel"]);
    EXPECT_TRUE(panels["GamePanel"]);
}

TEST_F(VerdictPanels, WrongTradesTheAdsThenShowsItself) {
    WatchPanelsDuringAdCalls({"NotPanel", "WrongPanel"});
    JudgeWrong();
    // Bare names: neither watched panel was showing yet, the reverse of the right verdict, which
    // opens first.
    EXPECT_EQ(TakeAdCalls(), (Calls{kHideBanner, kShowRect}));
    EXPECT_TRUE(Shown("NotPanel"));
    TapObject("NotPanel:CloseBtn");
    // TakeAdCalls empties the record, so this holds just the two calls of the close. NotPanel
    // still shows and WrongPanel does not yet.
    EXPECT_EQ(TakeAdCalls(), (Calls{std::string(kHideRect) + " NotPanel", std::string(kShowBanner) + " NotPanel"}));
    json panels = State()["panels"];
    EXPECT_TRUE(panels["WrongPanel"]);
    EXPECT_FALSE(panels["NotPanel"]);
    EXPECT_TRUE(panels["GamePanel"]);
}

TEST_F(VerdictPanels, EveryVerdictTradesTheAdsAgain) {
    // With no panels to watch, the calls come back as bare names.
    WatchPanelsDuringAdCalls({});
    for (int round = 0; round < 2; ++round) {
        JudgeWrong();
        TapObject("NotPanel:CloseBtn");
        TapObject("WrongPanel:AgainBtn");
        TapObject("QuestionPanel:bg/ShowTextBG/CloseBtn");
    }
    // Five calls a round: two at the verdict, two at its close, and a second kShowBanner on the
    // way back through the question.
    EXPECT_EQ(TakeAdCalls(), (Calls{kHideBanner, kShowRect, kHideRect, kShowBanner, kShowBanner,  //
                                    kHideBanner, kShowRect, kHideRect, kShowBanner, kShowBanner}));
}

TEST_F(VerdictPanels, TheResultPanelShowsTheAnswerPictureAndText) {
    JudgeRight();
    TapObject("RigthtPanel:CloseBtn");
    json image = Dump("SolvePanel:RightImage");
    EXPECT_EQ(image["sprite"], "Texture/Image/answer/C1S1Q1");
    // The rect is resized to the answer's own width and height; the scene gives it 100 by 100.
    engine::Vec2 size = Object("SolvePanel:RightImage").transform().rectSize();
    EXPECT_EQ(size.x, AnswerOf(1).w);
    EXPECT_EQ(size.y, AnswerOf(1).h);
    EXPECT_EQ(Dump("SolvePanel:ShowText/Viewport/Content/Text")["text"], "Answer C1S1Q1");
}

TEST_F(VerdictPanels, TheWrongPanelShowsOneMessageDrawnAnewEachTime) {
    std::set<std::string> seen;
    for (int round = 0; round < 12; ++round) {
        JudgeWrong();
        TapObject("NotPanel:CloseBtn");
        auto shown = Messages();
        ASSERT_EQ(shown.size(), 1u);
        seen.insert(shown[0]);
        // Again and the question's close lead back to the picture, where the next round can judge.
        TapObject("WrongPanel:AgainBtn");
        TapObject("QuestionPanel:bg/ShowTextBG/CloseBtn");
    }
    // The set folds repeats together: twelve draws of two texts count as 2 and pass, twelve of the
    // same text count as 1 and fail.
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(VerdictPanels, AgainReopensTheSameQuestion) {
    JudgeWrong();
    TapObject("NotPanel:CloseBtn");
    TapObject("WrongPanel:AgainBtn");
    json state = State();
    EXPECT_TRUE(state["panels"]["QuestionPanel"]);
    EXPECT_FALSE(state["panels"]["WrongPanel"]);
    EXPECT_EQ(state["cursor"], (json{{"json", 1}, {"stage", 1}, {"section", 1}}));
    EXPECT_EQ(Dump("QuestionPanel:bg/ShowTextBG/TitleText")["text"], "1. C1S1Q1");
}

TEST_F(VerdictPanels, ListLeavesTheGameForTheStageSelect) {
    struct Case {
        bool right;
        const char* verdict;
        const char* panel;
    };
    const Case cases[] = {{false, "NotPanel:CloseBtn", "WrongPanel"}, {true, "RigthtPanel:CloseBtn", "SolvePanel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        // A fresh launch for each case, because the list button leaves the game screen closed.
        LaunchAt({1, 1, 1});
        PlayToPicture();
        c.right ? JudgeRight() : JudgeWrong();
        TapObject(c.verdict);
        TapObject(std::string(c.panel) + ":ListBtn");
        json panels = State()["panels"];
        EXPECT_TRUE(panels["ChoiceLevelPanel"]);
        EXPECT_FALSE(panels["GamePanel"]);
        EXPECT_FALSE(panels[c.panel]);
    }
}

TEST_F(VerdictPanels, TheAnswerButtonAloneOnlyClosesTheWrongPanel) {
    JudgeWrong();
    TapObject("NotPanel:CloseBtn");
    TapObject("WrongPanel:AnswerBtn");
    json state = State();
    EXPECT_FALSE(state["panels"]["WrongPanel"]);
    // The press does not open the answer; from this panel that takes the video button and its
    // reward.
    EXPECT_FALSE(state["panels"]["SolvePanel"]);
    EXPECT_TRUE(state["panels"]["GamePanel"]);
    EXPECT_EQ(state["errors"], json::array());
}

TEST_F(VerdictPanels, ShareDoesNothing) {
    JudgeRight();
    TapObject("RigthtPanel:CloseBtn");
    State();
    TapObject("SolvePanel:ShareBtn");
    json state = State();
    EXPECT_TRUE(state["panels"]["SolvePanel"]);
    EXPECT_EQ(state["urls"], json::array());
    EXPECT_EQ(state["errors"], json::array());
}

TEST_F(VerdictPanels, TheAdFramesCloseFromTheirSceneControls) {
    const char* frames[] = {"RigthtPanel:AdBG", "NotPanel:Ad", "WrongPanel:AdBG", "WaitPanel:Ad"};
    for (const char* frame : frames) {
        SCOPED_TRACE(frame);
        // "WrongPanel:AdBG" is cut at the colon to "WrongPanel", the object whose components get
        // the call.
        std::string panel = std::string(frame).substr(0, std::string(frame).find(':'));
        engine::GameObject& p = Object(panel);
        // activeSelf is the frame's own flag, so it is true although the panel around it is
        // closed.
        ASSERT_TRUE(Object(frame).activeSelf());
        // The panel object holds an Image beside its own class, so the method is tried on each
        // component.
        for (auto& c : p.components()) c->CallMethod("CloseADS");  // what a control bound in the scene does
        EXPECT_FALSE(Object(frame).activeSelf());
    }
}

TEST_F(VerdictPanels, WithoutAnAdFacadeTheVerdictsStillLeadOn) {
    // SetUp has already launched with ads, so the option takes effect with the launch that
    // follows.
    scene.ads = false;
    LaunchAt({1, 1, 1});
    PlayToPicture();
    JudgeRight();
    TapObject("RigthtPanel:CloseBtn");
    EXPECT_TRUE(Shown("SolvePanel"));
    EXPECT_EQ(State()["errors"], json::array());
}

}  // namespace
}  // namespace play_test

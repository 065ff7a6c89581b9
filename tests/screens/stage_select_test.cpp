// The stage select: case entries built from the level index, their case and stage locks, the
// solved counter, choosing a stage and the back button.
#include "app/headless/state_report.h"
#include "core/ui_game_manager.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens_fixture.h"
#include "screens_standins.h"

namespace screens_test {
namespace {

const std::string kSelect = "/Canvas/ChoiceLevelPanel/";
// Entries below this path are named from 1: "Stage2/Section1" is the first stage of case 2.
const std::string kCases = kSelect + "Stage Scroll View/Viewport/Content/";

// Reads the locks from the widgets themselves, so the tests check what a player sees and can tap,
// not the manager's own idea of it.
class StageSelect : public ScreensTest {
protected:
    void OpenSelect() {
        Manager().OpenPanel(PanelName::ChoiceLevelPanel);  // as the game screen's back button does
        s->Frames(1);
    }
    // Solved questions, a slash, then all questions of the loaded cases.
    std::string Counter() { return TextOf(kSelect + "RigthtNum/RightNumText"); }
    // Besides returning the state, checks that the three signs of a case lock agree: the title and
    // continue buttons are enabled together, and the cover shows exactly when they are not. A
    // mismatch fails the calling test but still returns the title's state.
    bool CaseOpen(int c) {
        std::string at = kCases + "Stage" + std::to_string(c) + "/";
        bool cover = Object(at + "StageTitle/bg").activeSelf();
        bool title = Object(at + "StageTitle").GetComponent<engine::Button>()->enabled();
        bool more = Object(at + "ContinueBtn").GetComponent<engine::Button>()->enabled();
        EXPECT_EQ(title, more) << "case " << c;
        EXPECT_EQ(cover, !title) << "case " << c;
        return title;
    }
    // Looks at the stage's own button and lock picture, not at its case, so a stage can count as
    // open inside a locked case.
    bool StageOpen(int c, int stage) {
        std::string at = kCases + "Stage" + std::to_string(c) + "/Section" + std::to_string(stage);
        bool button = Object(at).GetComponent<engine::Button>()->enabled();
        EXPECT_EQ(Object(at + "/LockImage").activeSelf(), !button) << at;
        return button;
    }
};

TEST_F(StageSelect, CountsFourQuestionsPerStageOfTheLoadedCasesAndBuildsOneEntryEach) {
    WriteGame(Content{.stagesPerCase = {5, 3, 4}, .stageNum = 2});
    SaveProgress(2, 1, 3, 2, 1, 3);  // case 1 solved, case 2 stage 1 up to question 3
    Launch();
    EXPECT_EQ(LiveChildren(kCases), (std::vector<std::string>{"Stage1", "Stage2"}));
    // Cases 1 and 2 have 5 + 3 = 8 stages, so 32 questions. Case 1 gives 20 solved, and standing
    // at question 3 of case 2 means two more: 22. Case 3 is in the index but not loaded; counting
    // it would make the total 48.
    EXPECT_EQ(Counter(), "22/32");
    EXPECT_EQ(app::StateReport(*s)["solved"], (nlohmann::ordered_json{{"right", 22}, {"all", 32}}));
}

// Thousands of cases need not be built before the first frame: the first entries are there at
// start, the rest come a batch a frame, and opening the list builds whatever is still missing.
TEST_F(StageSelect, ManyCasesAreBuiltOverTheFirstFramesAndAllBeforeTheListShows) {
    WriteGame(Content{.stagesPerCase = std::vector<int>(250, 1)});
    Launch();
    // Taken after the first frame and before the list opens. The upper bound below proves that
    // building was really spread out, the lower one that the top of the list is ready.
    const std::size_t early = LiveChildren(kCases).size();
    EXPECT_GE(early, 24u);
    EXPECT_LT(early, 250u);
    OpenSelect();
    auto entries = LiveChildren(kCases);
    ASSERT_EQ(entries.size(), 250u);
    // Later batches must be appended in order, since the list is shown in the order of its
    // children.
    for (std::size_t n = 0; n < entries.size(); ++n) EXPECT_EQ(entries[n], "Stage" + std::to_string(n + 1));
    // The total is right even though entries were still being added: 250 cases, one stage each,
    // four questions per stage.
    EXPECT_EQ(Counter(), "0/1000");
    EXPECT_FALSE(CaseOpen(250));
    EXPECT_TRUE(CaseOpen(2));
}

TEST_F(StageSelect, TheRestOfTheCasesComeWithoutTheListShown) {
    WriteGame(Content{.stagesPerCase = std::vector<int>(250, 1)});
    Launch();
    // With the frame played by the launch this makes four frames, by which all 250 entries must
    // exist without the panel being opened.
    s->Frames(3);
    EXPECT_EQ(LiveChildren(kCases).size(), 250u);
}

TEST_F(StageSelect, AStagePastItsCasesStageCountIsNotCounted) {
    // The index gives case 1 two stages while its level file holds three.
    WriteGame(Content{.stagesPerCase = {2, 2}, .fileStages = {{1, 3}}});
    SaveProgress(2, 1, 1, 2, 1, 1);  // all of case 1 solved, its third stage too
    Launch();
    // GetStage takes the stage first and the case second: this is stage 3 of case 1, loaded and
    // marked solved although the counter leaves it out.
    EXPECT_TRUE(Manager().GetStage(3, 1)->section[0]->isPrefect);
    // Both cases count two stages of four questions, 16 in all, and case 1 gives 8 solved.
    // Counting its third stage would show 12 solved.
    EXPECT_EQ(Counter(), "8/16");
}

TEST_F(StageSelect, OnAFreshInstallCasesOneToThreeAreOpenAndOnlyTheFirstStage) {
    WriteGame(Content{.stagesPerCase = {2, 2, 2, 2, 2}});
    Launch();
    OpenSelect();
    EXPECT_EQ(Counter(), "0/40");
    EXPECT_EQ((std::vector<bool>{CaseOpen(1), CaseOpen(2), CaseOpen(3), CaseOpen(4), CaseOpen(5)}),
              (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(StageOpen(1, 1));
    EXPECT_FALSE(StageOpen(1, 2));
    // Case 2 is open while its first stage is still locked: the two locks follow separate rules.
    EXPECT_FALSE(StageOpen(2, 1));
    // Banner pictures are numbered from 0, so case 2 uses number 1.
    EXPECT_EQ(Object(kCases + "Stage2/StageTitle").GetComponent<engine::Image>()->sprite->path, "Texture/stage/title_1");
    EXPECT_EQ(TextOf(kCases + "Stage1/Section2/TitleText"), "Chapter 2");
    EXPECT_EQ(TextOf(kCases + "Stage1/Section2/Conent"), "C1S2");
}

// A case lists the stages it has and no entry beyond them, and its entry closes up below the
// last one: the next case follows as much higher as the missing entries took.
TEST_F(StageSelect, ACaseListsItsOwnStagesAndNoEntryBeyondThem) {
    WriteGame(Content{.stagesPerCase = {4, 2, 3, 1}, .fileStages = {{3, 2}}});
    Launch();
    OpenSelect();
    struct Case {
        int number, entries;
    };
    // Case 3's index names three stages, its level file holds two.
    for (Case c : {Case{1, 4}, Case{2, 2}, Case{3, 2}, Case{4, 1}})
        for (int stage = 1; stage <= 4; ++stage)
            EXPECT_EQ(Object(kCases + "Stage" + std::to_string(c.number) + "/Section" + std::to_string(stage)).activeInHierarchy(),
                      stage <= c.entries)
                << "case " << c.number << " stage " << stage;
    // The lambdas look the objects up on each call, so they measure the layout as it is at that
    // moment.
    auto height = [&](int c) { return Object(kCases + "Stage" + std::to_string(c)).transform().rectSize().y; };
    // The distance between two neighbouring stage rows. The y axis points up, so the upper row
    // minus the lower one is positive.
    auto pitch = [&](int c) {
        return Object(kCases + "Stage" + std::to_string(c) + "/Section1").transform().anchoredPosition().y -
               Object(kCases + "Stage" + std::to_string(c) + "/Section2").transform().anchoredPosition().y;
    };
    // Case 1 lists four stages and case 2 two, so the second entry is two rows shorter; case 4
    // with its single stage is three rows shorter.
    EXPECT_NEAR(height(1) - height(2), 2 * pitch(1), 0.01);
    EXPECT_NEAR(height(1) - height(4), 3 * pitch(1), 0.01);
    // Both top edges are converted from their own local rectangles into one common space before
    // subtracting, so the result does not depend on pivots or on where the entry stands in the
    // list.
    auto below = [&](int c, const char* child) {  // how far a child's top lies below its entry's top
        engine::Transform& entry = Object(kCases + "Stage" + std::to_string(c)).transform();
        engine::Transform& part = Object(kCases + "Stage" + std::to_string(c) + "/" + child).transform();
        return entry.TransformPoint({0, entry.rectMin().y + entry.rectSize().y, 0}).y -
               part.TransformPoint({0, part.rectMin().y + part.rectSize().y, 0}).y;
    };
    EXPECT_NEAR(below(1, "ContinueBtn") - below(2, "ContinueBtn"), 2 * pitch(1), 0.01) << "the continue button moves up";
    EXPECT_TRUE(StageOpen(1, 1));
    OpenSelect();  // every show fits the entries again, from the template's own size
    // Fitting from the already shortened size would take the two rows off case 2 a second time and
    // double this difference.
    EXPECT_NEAR(height(1) - height(2), 2 * pitch(1), 0.01);
}

TEST_F(StageSelect, ACaseBannerIsTheOneDrawnForThePlayersLanguageWhereThereIsOne) {
    WriteGame(Content{.stagesPerCase = {2, 2}});
    folder.WritePicture("Resources/Texture/stage/title_0_En.png", 4, 4);  // case 2 has none in English
    folder.WritePicture("Resources/Texture/stage/title_1_Ru.png", 4, 4);
    folder.Write("Resources/Russian.txt", "x=y\n");
    // English has a banner of its own for case 1 only and Russian for case 2 only, so each covers
    // one hit and one fallback to the plain picture; Chinese has none and falls back twice.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"English", "Texture/stage/title_0_En", "Texture/stage/title_1"},
        {"Russian", "Texture/stage/title_0", "Texture/stage/title_1_Ru"},
        {"ChineseSimplified", "Texture/stage/title_0", "Texture/stage/title_1"}};
    for (auto& [language, first, second] : cases) {
        SCOPED_TRACE(language);
        options.systemLanguage = language;
        Launch();
        OpenSelect();
        EXPECT_EQ(Object(kCases + "Stage1/StageTitle").GetComponent<engine::Image>()->sprite->path, first);
        EXPECT_EQ(Object(kCases + "Stage2/StageTitle").GetComponent<engine::Image>()->sprite->path, second);
    }
}

TEST_F(StageSelect, AfterUnlockAllEveryStageOpensButLaterCasesStayLocked) {
    WriteGame(Content{.stagesPerCase = {2, 2, 2, 2, 2}});
    LaunchPastSplash();
    Tap("/Canvas/StartGamePanel/bg/OpenBtn");
    OpenSelect();  // the next show refreshes the locks
    EXPECT_EQ((std::vector<bool>{CaseOpen(1), CaseOpen(4), CaseOpen(5)}), (std::vector<bool>{true, false, false}));
    // Goes through cases 4 and 5 too: their stages are unlocked although the cases around them are
    // not.
    for (int c = 1; c <= 5; ++c)
        for (int stage = 1; stage <= 2; ++stage) EXPECT_TRUE(StageOpen(c, stage)) << c << "." << stage;
    EXPECT_EQ(Counter(), "0/40") << "nothing solved";
}

TEST_F(StageSelect, ACaseFromTheFourthOnStaysLockedWhenEverythingIsSolved) {
    WriteGame(Content{.stagesPerCase = {1, 1, 1, 1}});
    // The highest case reached is 9 while only four exist, so no question is left unsolved and
    // progress cannot be the reason for the lock.
    SaveProgress(4, 1, 1, 9, 1, 1);  // past the last case: every case open and solved
    Launch();
    OpenSelect();
    EXPECT_EQ(Counter(), "16/16");
    EXPECT_FALSE(CaseOpen(4));
    EXPECT_TRUE(StageOpen(4, 1)) << "its stages keep their own locks";
}

TEST_F(StageSelect, ALockedCaseTitleIgnoresTaps) {
    WriteGame(Content{.stagesPerCase = {2, 2, 2, 2}});
    LaunchPastSplash();
    OpenSelect();
    Tap(kCases + "Stage4/StageTitle");
    Tap(kCases + "Stage4/ContinueBtn");
    EXPECT_FALSE(Shown("SectionPanel"));
    // The same button on an open case does open the list, which proves that the taps above were
    // refused and did not simply miss.
    Tap(kCases + "Stage3/ContinueBtn");
    EXPECT_TRUE(Shown("SectionPanel"));
}

TEST_F(StageSelect, ChoosingAStageShowsItsQuestionsInPlaceOfTheCaseListAndSavesNothing) {
    // The save stands at case 2, stage 2, and the test then picks case 1, stage 2.
    SaveProgress(2, 2, 1, 2, 2, 1);
    LaunchPastSplash();
    ToTheGame();
    OpenSelect();
    Tap(kCases + "Stage1/Section2");
    EXPECT_EQ(Manager().CurrentJsonId(), 1);
    EXPECT_EQ(Manager().CurrentStageId(), 2);
    EXPECT_TRUE(Shown("ShowSectionQuestionPanel"));
    EXPECT_TRUE(Shown("ChoiceLevelPanel"));
    EXPECT_FALSE(Object(kSelect + "Stage Scroll View").activeSelf());
    EXPECT_FALSE(Shown("StageStrart")) << "the intro is set, not shown";
    EXPECT_EQ(TextOf("/Canvas/StageStrart/ShowText/Title"), "Chapter 2");
    EXPECT_EQ(TextOf("/Canvas/StageStrart/ShowText/Content"), "C1S2");
    EXPECT_EQ(Object("/Canvas/StageStrart/bg").GetComponent<engine::Image>()->sprite->path, "Texture/case/0");
    EXPECT_EQ(TextOf("/Canvas/ShowSectionQuestionPanel/Question Scroll View/Viewport/Content/Question3/Conent"), "C1S2Q3");
    auto prefs = app::StateReport(*s)["prefs"];
    // This is the telling key: a save at the choice would have turned it into 1, while the stage
    // is 2 either way.
    EXPECT_EQ(prefs["MIRTEK04JsonId"], 2);
    EXPECT_EQ(prefs["MIRTEK04StageId"], 2);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(StageSelect, OneTapRunsTheChoiceOnceHoweverOftenTheSelectWasShown) {
    LaunchPastSplash();
    for (int i = 0; i < 3; ++i) OpenSelect();
    // Launching and showing the panels may have counted calls already, so the table is emptied
    // just before the tap.
    Calls().clear();
    Tap(kCases + "Stage1/Section1");
    // If every show added another tap handler, the three shows would make this more than 1.
    EXPECT_EQ(Calls()["GamePanel.ChangeImage"], 1);
}

// Back works in two steps here: the first tap swaps the questions for the case list inside the
// same panel, the second leaves for the start screen.
TEST_F(StageSelect, BackFromTheReviewListReturnsToTheCaseList) {
    LaunchPastSplash();
    ToTheGame();
    OpenSelect();
    Tap(kCases + "Stage1/Section1");
    ASSERT_TRUE(Shown("ShowSectionQuestionPanel"));
    Tap(kSelect + "BackBtn");
    EXPECT_TRUE(Object(kSelect + "Stage Scroll View").activeSelf());
    EXPECT_FALSE(Shown("ShowSectionQuestionPanel"));
    EXPECT_TRUE(Shown("ChoiceLevelPanel"));
    EXPECT_FALSE(Shown("StartGamePanel"));
    Tap(kSelect + "BackBtn");
    EXPECT_FALSE(Shown("ChoiceLevelPanel"));
    EXPECT_TRUE(Shown("StartGamePanel"));
    // Going back does not undo the choice: the cursor stays on the stage that was tapped.
    EXPECT_EQ(Manager().CurrentStageId(), 1);
}

// Unlike the list of a stage's questions, the section list is no step of its own: one tap closes
// it and the stage select together.
TEST_F(StageSelect, BackWhileTheSectionListIsShownGoesToTheStartScreen) {
    LaunchPastSplash();
    ToTheGame();
    OpenSelect();
    Tap(kCases + "Stage1/ContinueBtn");
    ASSERT_TRUE(Shown("SectionPanel"));
    Tap(kSelect + "BackBtn");
    EXPECT_FALSE(Shown("SectionPanel"));
    EXPECT_FALSE(Shown("ChoiceLevelPanel"));
    EXPECT_TRUE(Shown("StartGamePanel"));
}

// The panel is opened again without going back first, so showing it must itself restore the case
// list that the choice had hidden.
TEST_F(StageSelect, EveryShowStartsOnTheCaseList) {
    LaunchPastSplash();
    OpenSelect();
    Tap(kCases + "Stage1/Section1");
    ASSERT_FALSE(Object(kSelect + "Stage Scroll View").activeSelf());
    OpenSelect();
    EXPECT_TRUE(Object(kSelect + "Stage Scroll View").activeSelf());
}

}  // namespace
}  // namespace screens_test

// The section list, the question review list and the log.
#include "core/ui_game_manager.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

// The first three end in a slash so that an entry's name can be added straight after. Some checks
// also hand kRows over whole, slash included, to reach the container itself.
const std::string kCases = "/Canvas/ChoiceLevelPanel/Stage Scroll View/Viewport/Content/";
const std::string kRows = "/Canvas/SectionPanel/bg/Section Scroll View/Viewport/Content/";
const std::string kQuestions = "/Canvas/ShowSectionQuestionPanel/Question Scroll View/Viewport/Content/";
const std::string kLog = "/Canvas/LogPanel/bg/ShowTextBG/Content";

class Lists : public ScreensTest {
protected:
    // Past the splash and into the game, then the stage select (as the game's back button).
    void ToStageSelect() {
        // WriteGame and SaveProgress have to be called before this. Launching writes the default
        // game only when none has been written, and the saved progress is read by the session
        // opened here.
        LaunchPastSplash();
        ToTheGame();
        Manager().OpenPanel(PanelName::ChoiceLevelPanel);
        s->Frames(1);
    }
    // Reads the button's own switch and sends no tap, so it says nothing about an object covering
    // the entry. The path must lead to an object with a Button.
    bool Tappable(const std::string& at) { return Object(at).GetComponent<engine::Button>()->enabled(); }
};

TEST_F(Lists, TheSectionListShowsEveryStageOfTheCaseAndIsReplacedForAnother) {
    WriteGame(Content{.stagesPerCase = {3, 2}});
    // The furthest point is case 1, stage 2, question 1, so of the three rows the second is open
    // and the third locked.
    SaveProgress(1, 2, 1, 1, 2, 1);
    ToStageSelect();
    Tap(kCases + "Stage1/ContinueBtn");
    ASSERT_TRUE(Shown("SectionPanel"));
    // Comparing the names in order proves both the count and the numbering, which starts at 1.
    EXPECT_EQ(LiveChildren(kRows), (std::vector<std::string>{"Section1", "Section2", "Section3"}));
    EXPECT_EQ(TextOf(kRows + "Section3/TitleText"), "Chapter 3");
    EXPECT_EQ(TextOf(kRows + "Section3/Conent"), "C1S3");
    EXPECT_TRUE(Tappable(kRows + "Section2"));
    EXPECT_FALSE(Tappable(kRows + "Section3"));
    EXPECT_TRUE(Object(kRows + "Section3/LockImage").activeSelf());
    Tap("/Canvas/SectionPanel/bg/Section Scroll View/CloseBtn");
    EXPECT_FALSE(Shown("SectionPanel"));
    EXPECT_TRUE(Shown("ChoiceLevelPanel")) << "the stage select under it stays";
    Tap(kCases + "Stage2/ContinueBtn");
    // Unlike LiveChildren, this count includes rows marked destroyed but still in the tree. Case 2
    // has two stages, so leftovers of the three earlier rows would give 5.
    EXPECT_EQ(Object(kRows).children().size(), 2u) << "the old rows are gone at the end of the frame";
    EXPECT_EQ(TextOf(kRows + "Section2/Conent"), "C2S2");
}

class EmptySectionList : public Lists, public ::testing::WithParamInterface<int> {};

TEST_P(EmptySectionList, ACountOfZeroOrLessRemovesTheRowsAndListsNothing) {
    // The parameter becomes the second case's sectionNum. CaseJson's loop does not run for 0 or -1
    // either, so that case's own file lists no stages.
    WriteGame(Content{.stagesPerCase = {2, GetParam()}});
    ToStageSelect();
    Tap(kCases + "Stage1/ContinueBtn");
    // Rows have to be there first, or the empty list at the end would prove nothing about removing
    // them.
    ASSERT_EQ(LiveChildren(kRows).size(), 2u);
    Tap(kCases + "Stage2/ContinueBtn");
    EXPECT_TRUE(Shown("SectionPanel"));
    EXPECT_TRUE(Object(kRows).children().empty());
}

INSTANTIATE_TEST_SUITE_P(Counts, EmptySectionList, ::testing::Values(0, -1));

TEST_F(Lists, ARowOfTheSectionListChoosesItsStage) {
    WriteGame(Content{.stagesPerCase = {3, 2}});
    SaveProgress(1, 2, 1, 1, 2, 1);
    ToStageSelect();
    Tap(kCases + "Stage1/ContinueBtn");
    Tap(kRows + "Section2");
    EXPECT_EQ(Manager().CurrentStageId(), 2);
    EXPECT_FALSE(Shown("SectionPanel"));
    EXPECT_TRUE(Shown("ShowSectionQuestionPanel"));
    // CaseJson builds this name from case 1, stage 2, question 1, so it shows that the review list
    // was filled from the chosen stage and not from the first one.
    EXPECT_EQ(TextOf(kQuestions + "Question1/Conent"), "C1S2Q1");
}

TEST_F(Lists, TheReviewListMarksSolvedOpenAndLockedQuestions) {
    SaveProgress(1, 1, 3, 1, 1, 3);  // questions 1 and 2 solved, 3 reached
    ToStageSelect();
    // Taps the stage's entry on the case itself, which leads to the review list without passing
    // through SectionPanel.
    Tap(kCases + "Stage1/Section1");
    ASSERT_TRUE(Shown("ShowSectionQuestionPanel"));
    struct Entry {
        bool tappable, solved, locked;
    };
    // With question 3 reached, 1 and 2 are open and marked solved, 3 is open without a mark, and 4
    // is locked. Question n is compared with entry n - 1.
    std::vector<Entry> expected = {{true, true, false}, {true, true, false}, {true, false, false}, {false, false, true}};
    for (int n = 1; n <= 4; ++n) {
        std::string at = kQuestions + "Question" + std::to_string(n);
        EXPECT_EQ(TextOf(at + "/TitleText"), "Question " + std::to_string(n));
        EXPECT_EQ(Tappable(at), expected[std::size_t(n - 1)].tappable) << n;
        EXPECT_EQ(Object(at + "/PrefectImage").activeSelf(), expected[std::size_t(n - 1)].solved) << n;
        EXPECT_EQ(Object(at + "/LockImage").activeSelf(), expected[std::size_t(n - 1)].locked) << n;
    }
    Tap(kQuestions + "Question4");
    EXPECT_TRUE(Shown("ShowSectionQuestionPanel")) << "a locked question ignores taps";
}

class QuestionEntry : public Lists, public ::testing::WithParamInterface<int> {};

TEST_P(QuestionEntry, StartsItsQuestionWithTheIntroOnlyForTheFirst) {
    int n = GetParam();
    // Question 4 of stage 2 is saved as reached, so that each tested entry is open; with a lower
    // value the tap on Question4 would be ignored.
    SaveProgress(1, 2, 1, 1, 2, 4);
    ToStageSelect();
    Tap(kCases + "Stage1/Section2");
    Tap(kQuestions + "Question" + std::to_string(n));
    EXPECT_EQ(Manager().CurrentSectionId(), n);
    EXPECT_TRUE(Shown("GamePanel"));
    EXPECT_TRUE(Shown("QuestionPanel"));
    EXPECT_EQ(Shown("StageStrart"), n == 1);
    EXPECT_FALSE(Shown("ShowSectionQuestionPanel"));
    EXPECT_FALSE(Shown("ChoiceLevelPanel"));
    // Checked for questions 2 and 4 too, where the intro stays hidden: its text must still be that
    // of the chosen stage.
    EXPECT_EQ(TextOf("/Canvas/StageStrart/ShowText/Content"), "C1S2");
}

INSTANTIATE_TEST_SUITE_P(Questions, QuestionEntry, ::testing::Values(1, 2, 4));

class LogLines : public Lists {
protected:
    // The texts of the log's lines, "" for a hidden one.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        // A line that is switched off gives "" whatever text it still holds, so tests can compare
        // all lines, shown and hidden, in one list.
        for (auto& c : Object(kLog).children())
            if (!c->destroyed) lines.push_back(c->activeSelf() ? c->GetComponent<engine::Text>()->text() : "");
        return lines;
    }
};

TEST_F(LogLines, AtTheFirstQuestionShowsItWithoutAnswer) {
    LaunchPastSplash();
    Manager().OpenPanel(PanelName::LogPanel);  // as a control of the scene does
    s->Frames(1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1. C1S1Q1\nWhere? 1.1.1", "", "", ""})) << "the title on a line of its own";
}

// Each language writes the title and the answer in its own way: Chinese keeps its full-width
// brackets around the answer, English says what the line is.
TEST_F(LogLines, AtTheThirdQuestionShowsTheEarlierAnswersInEachLanguagesOwnForm) {
    struct Case {
        const char* table;
        std::vector<std::string> lines;
    };
    // Earlier questions end with the answer and a line break; the current one has neither. Where
    // the English title has a space after the dot, the Chinese has none, as in the question_title
    // entries that WriteGame writes.
    const Case cases[] = {
        {"English", {"1. C1S1Q1\nWhere? 1.1.1\nAnswer: There 1.1.1\n", "2. C1S1Q2\nWhere? 1.1.2\nAnswer: There 1.1.2\n",
                     "3. C1S1Q3\nWhere? 1.1.3", ""}},
        {"Chinese", {"1.C1S1Q1\nWhere? 1.1.1\n（There 1.1.1）\n", "2.C1S1Q2\nWhere? 1.1.2\n（There 1.1.2）\n", "3.C1S1Q3\nWhere? 1.1.3", ""}},
    };
    SaveProgress(1, 1, 3, 1, 1, 3);
    for (const Case& c : cases) {
        // The language is stored after the session is opened and before it starts, so start-up
        // already finds it. The system language stays English, so the Chinese lines can only come
        // from the stored choice.
        LaunchPastSplash([&](app::Session& session) { session.store().SetString("Language", c.table); });
        Manager().OpenPanel(PanelName::LogPanel);
        s->Frames(1);
        EXPECT_EQ(Lines(), c.lines) << c.table;
    }
}

TEST_F(LogLines, ASecondShowRebuildsExactlyFourLines) {
    SaveProgress(1, 1, 2, 1, 1, 2);
    LaunchPastSplash();
    Manager().OpenPanel(PanelName::LogPanel);
    s->Frames(1);
    // The log follows the current question, not the furthest one saved, which is still 2 here.
    Manager().SetCurrentSectionId(4);  // the player moved on
    Manager().OpenPanel(PanelName::LogPanel);
    s->Frames(1);
    // Destroyed lines still in the tree would be counted as well: adding four new lines to the old
    // four would give 8.
    EXPECT_EQ(Object(kLog).children().size(), 4u);
    EXPECT_EQ(Lines().back(), "4. C1S1Q4\nWhere? 1.1.4");
    Tap("/Canvas/LogPanel/bg/ShowTextBG/CloseBtn");
    EXPECT_FALSE(Shown("LogPanel"));
}

}  // namespace
}  // namespace screens_test

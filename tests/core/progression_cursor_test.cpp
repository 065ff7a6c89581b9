// The cursor over case, stage and section: clamps, rollovers, the furthest position, the marks
// rebuilt at every start, and the lookups.
#include <gtest/gtest.h>

#include "core/core_probes.h"
#include "core/game_fixture.h"
#include "core/person_data.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"

namespace core_probe {
namespace {

using Position = std::array<int, 3>;

// Three cases of 2, 3 and 2 stages, so that a rollover can be tried out of the first case and out
// of a later one.
class Cursor : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WriteCases(folder, {2, 3, 2});
    }
    // Starts with this progress saved.
    void LaunchAt(Position cursor, Position max, bool over = false) {
        // Tests call this in a loop, and the store of the pass before must not reach the next one.
        FreshStore();
        // The values go in before the session starts, because the manager takes its cursor and
        // maxima from the store at start.
        Launch([&](app::Session& s) {
            auto& st = s.store();
            st.SetInt(PersonData::CurrentJsonId, cursor[0]);
            st.SetInt(PersonData::CurrentStageId, cursor[1]);
            st.SetInt(PersonData::CurrentSectionId, cursor[2]);
            st.SetInt(PersonData::maxJsonId, max[0]);
            st.SetInt(PersonData::maxStageId, max[1]);
            st.SetInt(PersonData::maxSectionId, max[2]);
            if (over) st.SetInt(PersonData::Over, 1);
        });
        // The start may refresh screens as well; tests compare only what their own moves cause.
        Journal().clear();
    }
    std::string Where() {
        UIGameManager& m = Manager();
        auto three = [](int a, int b, int c) { return std::to_string(a) + "/" + std::to_string(b) + "/" + std::to_string(c); };
        return "cursor " + three(m.CurrentJsonId(), m.CurrentStageId(), m.CurrentSectionId()) + " max " +
               three(m.maxJsonId, m.maxStageId, m.maxSectionId);
    }
    // "open" / "solved" / "closed" of one section.
    std::string Mark(int json, int stage, int section) {
        // The lookup takes section, stage, case, the reverse of this helper's order.
        auto s = Manager().GetSection(section, stage, json);
        return s->isPrefect ? (s->isSectionOpen ? "solved" : "solved, closed") : s->isSectionOpen ? "open" : "closed";
    }
    // The marks of every section of a case, stage by stage: "SSSS SOCC".
    std::string Marks(int json) {
        std::string out;
        auto file = Manager().GetJsonInfo(json);
        for (auto& stage : file->stage) {
            if (!out.empty()) out += ' ';
            // A minus stands before a stage that is not open, so "-CCCC" is a closed stage with
            // four closed sections. S wins over O: a solved section looks the same whether open or
            // closed, and only Mark tells the two apart.
            if (!stage->isStageOpen) out += '-';
            for (auto& s : stage->section) out += s->isPrefect ? 'S' : s->isSectionOpen ? 'O' : 'C';
        }
        return out;
    }
};

TEST_F(Cursor, SettersClampRollOverAndMoveTheFurthestPositionOn) {
    struct Step {
        char which;  // 'j' file, 's' stage, 'q' section
        int value;
    };
    struct Case {
        const char* what;
        Position cursor, max;
        std::vector<Step> steps;
        const char* expected;
    };
    // A new furthest stage within a case sets the furthest section back to 1. A new furthest case
    // keeps it, and leaving case 1 by rollover adds one: from 1/1/2, stage 9 gives case 2 with the
    // furthest section at 3. In the last row case 1 is left twice, which takes the furthest
    // section from 4 to 6.
    const Case cases[] = {
        {"a section of 0 gives 1", {1, 1, 3}, {1, 1, 3}, {{'q', 0}}, "cursor 1/1/1 max 1/1/3"},
        {"a negative section gives 1", {1, 1, 3}, {1, 1, 3}, {{'q', -7}}, "cursor 1/1/1 max 1/1/3"},
        {"a section past the furthest raises it", {1, 1, 2}, {1, 1, 2}, {{'q', 3}}, "cursor 1/1/3 max 1/1/3"},
        {"section 5 is section 1 of the next stage", {1, 1, 4}, {1, 1, 4}, {{'q', 5}}, "cursor 1/2/1 max 1/2/1"},
        {"any section above 4 rolls over alike", {1, 1, 2}, {1, 1, 4}, {{'q', 42}}, "cursor 1/2/1 max 1/2/1"},
        {"a stage of 0 gives 1", {1, 2, 1}, {1, 2, 1}, {{'s', 0}}, "cursor 1/1/1 max 1/2/1"},
        {"a stage past the case is stage 1 of the next case; leaving case 1 adds a section",
         {1, 1, 2}, {1, 1, 2}, {{'s', 9}}, "cursor 2/1/2 max 2/1/3"},
        {"leaving a later case adds nothing", {2, 3, 4}, {2, 3, 4}, {{'q', 5}}, "cursor 3/1/1 max 3/1/4"},
        {"a case past the loaded ones still raises the furthest case", {1, 1, 1}, {1, 1, 1}, {{'j', 9}}, "cursor 9/1/1 max 9/1/1"},
        {"a case of 0 gives 1", {2, 1, 1}, {2, 1, 1}, {{'j', 0}}, "cursor 1/1/1 max 2/1/1"},
        {"going back never lowers a maximum", {2, 2, 3}, {2, 2, 3}, {{'j', 1}, {'s', 1}, {'q', 1}}, "cursor 1/1/1 max 2/2/3"},
        {"replaying an earlier case at the furthest stage id raises the furthest section",
         {2, 2, 1}, {2, 2, 1}, {{'j', 1}, {'s', 2}, {'q', 3}}, "cursor 1/2/3 max 2/2/3"},
        {"leaving case 1 adds a section every time, also after later cases were reached",
         {1, 2, 4}, {3, 1, 4}, {{'q', 5}, {'j', 1}, {'s', 2}, {'q', 4}, {'q', 5}}, "cursor 2/1/1 max 3/1/6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from its own saved progress, so the order of the rows does not matter.
        LaunchAt(c.cursor, c.max);
        for (const Step& s : c.steps) {
            if (s.which == 'j') Manager().SetCurrentJsonId(s.value);
            if (s.which == 's') Manager().SetCurrentStageId(s.value);
            if (s.which == 'q') Manager().SetCurrentSectionId(s.value);
        }
        EXPECT_EQ(Where(), c.expected);
        EXPECT_TRUE(Errors().empty());
    }
}

TEST_F(Cursor, TheRecordsFollowTheCursorAndACasePastTheLoadedOnesIsEmpty) {
    LaunchAt({1, 1, 1}, {1, 1, 1});
    UIGameManager& m = Manager();
    m.SetCurrentJsonId(2);
    m.SetCurrentStageId(3);
    m.SetCurrentSectionId(2);
    // Compares pointers: the current record is the very one the lookup gives, not a copy.
    EXPECT_EQ(m.currentJson, m.GetJsonInfo(2));
    EXPECT_EQ(m.currentStage->stageName, "C2S3");
    EXPECT_EQ(m.currentSection->sectionName, "C2S3Q2");
    // Only three cases are loaded. The cursor still moves to 4, and currentJson points to an empty
    // record instead of being null.
    m.SetCurrentJsonId(4);
    EXPECT_TRUE(m.currentJson->stage.empty());
}

TEST_F(Cursor, MovingRefreshesTheScreensAndIntroducesANewStage) {
    LaunchAt({1, 1, 1}, {1, 1, 1});
    UIGameManager& m = Manager();
    m.SetCurrentSectionId(2);
    // A move inside a stage refreshes the three panels that depend on the section and leaves the
    // game screen and the stage intro alone.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"QuestionPanel.ChangeInfo C1S1Q2", "HintPanel.ChanegeHintInfo C1S1Q2",
                                                   "SolvePanel.ChangeRightImageAndText C1S1Q2"}));
    Journal().clear();
    // Section 5 becomes section 1 of stage 2. The stage's screens are refreshed and the intro is
    // shown before the section's panels, and those already find C1S2Q1 as the current section.
    m.SetCurrentSectionId(5);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"GamePanel.ChangeImage C1S2", "StageStrart.ChangeAllText C1S2", "StageStrart.Show",
                                                   "QuestionPanel.ChangeInfo C1S2Q1", "HintPanel.ChanegeHintInfo C1S2Q1",
                                                   "SolvePanel.ChangeRightImageAndText C1S2Q1"}));
    EXPECT_TRUE(m.GetPanel<BasePanel>(PanelName::StageStrart).IsShow());
    EXPECT_TRUE(m.GetStage(2, 1)->isStageOpen);
    EXPECT_EQ(Mark(1, 2, 1), "open");
    Journal().clear();
    // Case 1 has two stages, so stage 3 becomes stage 1 of case 2. The intro gets its picture with
    // the case id already at 2. The section panels are not refreshed, as the section itself is not
    // set.
    m.SetCurrentStageId(3);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"StageStrart.ChangeStageStartImage 2", "GamePanel.ChangeImage C2S1"}));
}

TEST_F(Cursor, TheWorkedExampleHoldsStepByStepAcrossRestarts) {
    Launch();
    EXPECT_EQ(Where(), "cursor 1/1/1 max 1/1/1");
    EXPECT_EQ(Marks(1), "OCCC -CCCC");

    // Each pass solves one section and moves on by one, so three passes lead from section 1 to 4.
    for (int i = 0; i < 3; ++i) SolveAndMoveOn();
    EXPECT_EQ(Where(), "cursor 1/1/4 max 1/1/4");
    EXPECT_EQ(session->store().GetInt(PersonData::CurrentSectionId), 4) << "each move is saved";

    SolveAndMoveOn();
    EXPECT_EQ(Where(), "cursor 1/2/1 max 1/2/1");
    EXPECT_EQ(Marks(1), "SSSS OCCC");
    EXPECT_TRUE(Manager().GetPanel<BasePanel>(PanelName::StageStrart).IsShow()) << "the stage intro is shown";

    for (int i = 0; i < 3; ++i) SolveAndMoveOn();
    EXPECT_EQ(Where(), "cursor 1/2/4 max 1/2/4");
    SolveAndMoveOn();
    // Leaving case 1 adds one to the furthest section, 4 + 1 = 5, although the cursor stands at
    // section 1.
    EXPECT_EQ(Where(), "cursor 2/1/1 max 2/1/5");

    // From here the marks no longer come from the moves played but are rebuilt from the saved
    // maxima, which can give more solved sections than were played.
    Restart();
    EXPECT_EQ(Where(), "cursor 2/1/1 max 2/1/5");
    EXPECT_EQ(Marks(1), "SSSS SSSS");
    EXPECT_EQ(Marks(2), "SSSS -CCCC -CCCC") << "every section id of stage 1 is below 5";

    for (int i = 0; i < 4; ++i) SolveAndMoveOn();
    // Reaching stage 2 replaces the furthest section of 5 with 1.
    EXPECT_EQ(Where(), "cursor 2/2/1 max 2/2/1");
    // Four sections in each of stages 2 and 3; the last move leaves the case.
    for (int i = 0; i < 8; ++i) SolveAndMoveOn();
    EXPECT_EQ(Where(), "cursor 3/1/1 max 3/1/4") << "leaving case 2 leaves the furthest section at 4";

    Restart();
    EXPECT_EQ(Where(), "cursor 3/1/1 max 3/1/4");
    EXPECT_EQ(Marks(2), "SSSS SSSS SSSS");
    // The furthest section is still the 4 of case 2, so in the new case sections 1 to 3 count as
    // solved and 4 is open, while the cursor is at 1.
    EXPECT_EQ(Marks(3), "SSSO -CCCC");

    // Three moves to section 4 of stage 1, one into stage 2 and three more to its section 4.
    for (int i = 0; i < 7; ++i) SolveAndMoveOn();
    EXPECT_EQ(Where(), "cursor 3/2/4 max 3/2/4");
    // The last question of the last case: the result panel marks it, writes "Over" and saves
    // without moving.
    Manager().currentSection->isPrefect = true;
    session->store().SetInt(PersonData::Over, 1);
    Manager().Save();

    Restart();
    EXPECT_EQ(Where(), "cursor 3/2/4 max 3/2/4");
    EXPECT_EQ(Marks(1), "SSSS SSSS");
    EXPECT_EQ(Marks(2), "SSSS SSSS SSSS");
    EXPECT_EQ(Marks(3), "SSSS SSSS") << "with Over the furthest section counts as solved";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(Cursor, MarksAreRebuiltFromTheFurthestPosition) {
    struct Case {
        const char* what;
        // The cursor is at 1/1/1 in every row, so the marks can only come from these maxima and
        // Over.
        Position max;
        bool over;
        std::array<const char*, 3> marks;
    };
    // For a furthest position of 2/2/2, case 1 and stage 1 of case 2 lie before it and are solved.
    // In stage 2 section 1 is solved, 2 is open, and 3 and 4 are closed. With Over the furthest
    // section is solved as well, but the one after it stays closed.
    const Case cases[] = {
        {"the furthest section is open", {1, 1, 3}, false, {"SSOC -CCCC", "-CCCC -CCCC -CCCC", "-CCCC -CCCC"}},
        {"with Over it is solved too", {1, 1, 3}, true, {"SSSC -CCCC", "-CCCC -CCCC -CCCC", "-CCCC -CCCC"}},
        {"earlier cases and stages are solved", {2, 2, 2}, false, {"SSSS SSSS", "SSSS SOCC -CCCC", "-CCCC -CCCC"}},
        {"a furthest case past the loaded ones solves everything", {5, 1, 1}, false, {"SSSS SSSS", "SSSS SSSS SSSS", "SSSS SSSS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LaunchAt({1, 1, 1}, c.max, c.over);
        for (int f = 1; f <= 3; ++f) EXPECT_EQ(Marks(f), c.marks[std::size_t(f - 1)]) << "case " << f;
    }
}

TEST_F(Cursor, OpenlevelOpensTheFirstCasesStagesUpToItsValueInListOrder) {
    // Case 1 lists its stages out of id order: 1, 3, 2.
    nlohmann::json case1 = CaseJson(1, 3);
    // Swaps the places in the list only; each stage keeps its id and name.
    std::swap(case1["stage"][1], case1["stage"][2]);
    folder.Write("Resources/Json/Case/Case1.json", case1.dump());
    struct Case {
        int openlevel;
        const char* case1;
        const char* case2;
    };
    // With 2, stage 1 is opened, then stage 3 comes next in the list and ends the walk, so stage 2
    // behind it stays closed although its id is not above 2. With 0 just the first section is
    // open, as in any new game.
    const Case cases[] = {
        {0, "OCCC -CCCC -CCCC", "-CCCC -CCCC -CCCC"},
        {2, "OOOO -CCCC -CCCC", "-CCCC -CCCC -CCCC"},  // the walk stops at stage 3
        {3, "OOOO OOOO OOOO", "-CCCC -CCCC -CCCC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.openlevel);
        // The value becomes a field of the manager's component in the scene, so each row needs its
        // own scene and launch.
        WriteScene(SceneJson(DrivenPanels(), {{"Openlevel", c.openlevel}}));
        FreshStore();
        Launch();
        EXPECT_EQ(Marks(1), c.case1);
        EXPECT_EQ(Marks(2), c.case2);
    }
}

TEST_F(Cursor, OpenOpensEverythingAndSolvesNothing) {
    LaunchAt({1, 2, 2}, {1, 2, 2});
    // Called by its registered name, the way a scene names a method; the result tells whether the
    // call was made.
    ASSERT_TRUE(session->engine().scene().FindByName("Manager")->GetComponent<UIGameManager>()->CallMethod("Open"));
    // Section 1 of stage 2 was solved by the saved progress and stays so; the sections after it
    // are merely open.
    EXPECT_EQ(Marks(1), "SSSS SOOO");
    EXPECT_EQ(Marks(2), "OOOO OOOO OOOO");
    EXPECT_EQ(Marks(3), "OOOO OOOO");
    EXPECT_EQ(Where(), "cursor 1/2/2 max 1/2/2");
}

TEST_F(Cursor, OpenAnswerShowsTheAnswerOnlyWhenAskedAndOnce) {
    Launch();
    UIGameManager& m = Manager();
    m.OpenPanel(PanelName::HintPanel);
    m.OpenAnswer();
    EXPECT_TRUE(m.GetPanel<BasePanel>(PanelName::HintPanel).IsShow()) << "not asked: nothing happens";
    EXPECT_FALSE(m.GetPanel<BasePanel>(PanelName::SolvePanel).IsShow());
    // The flag is good for one call: OpenAnswer swaps the hint panel for the solve panel and
    // clears it.
    m.openAnswer = true;
    m.OpenAnswer();
    EXPECT_FALSE(m.GetPanel<BasePanel>(PanelName::HintPanel).IsShow());
    EXPECT_TRUE(m.GetPanel<BasePanel>(PanelName::SolvePanel).IsShow());
    EXPECT_FALSE(m.openAnswer);
    // Closed by hand, so that a second opening would show.
    m.ClosePanel(PanelName::SolvePanel);
    m.OpenAnswer();
    EXPECT_FALSE(m.GetPanel<BasePanel>(PanelName::SolvePanel).IsShow()) << "the second call does nothing";
}

TEST_F(Cursor, LookupsGiveEmptyRecordsForUnknownIdsAndFailOutsideTheirRange) {
    Launch();
    UIGameManager& m = Manager();
    // Despite its name the call gives the number of stages: case 2 has three.
    EXPECT_EQ(m.GetSectionNum(2), 3);
    EXPECT_THROW(m.GetSectionNum(0), std::out_of_range);
    EXPECT_THROW(m.GetSectionNum(4), std::out_of_range);
    EXPECT_THROW(m.GetJsonInfo(0), std::out_of_range);
    // A case number above the loaded ones gives an empty record here, while GetSectionNum throws
    // for the same 4. Both throw for 0.
    EXPECT_TRUE(m.GetJsonInfo(4)->stage.empty());
    EXPECT_TRUE(m.GetStage(7, 1)->section.empty());
    // Section 2 of stage 7 in case 4: neither the case nor the stage exists, and the result can
    // still be dereferenced.
    EXPECT_TRUE(m.GetSection(2, 7, 4)->sectionName.empty());
    // An id of 0 marks the empty record, as the ids in the files start at 1.
    EXPECT_EQ(m.GetSection(5, 1, 1)->sectionId, 0);
    EXPECT_EQ(m.GetStage(2, 1), m.GetStage(2, 1)) << "the same record every time";
}

TEST_F(Cursor, RollingOverIntoAStageWithoutSectionsFails) {
    nlohmann::json case1 = CaseJson(1, 2);
    // Stage 2 stays in the list but has no section for the cursor to land on.
    case1["stage"][1]["section"] = nlohmann::json::array();
    folder.Write("Resources/Json/Case/Case1.json", case1.dump());
    LaunchAt({1, 1, 4}, {1, 1, 4});
    EXPECT_THROW(Manager().SetCurrentSectionId(5), std::out_of_range);
    // The stage is moved to and opened before its first section is looked up, and the exception
    // does not undo that.
    EXPECT_TRUE(Manager().GetStage(2, 1)->isStageOpen);
}

}  // namespace
}  // namespace core_probe

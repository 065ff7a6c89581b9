// The saved progress through the real settings store, closed and opened again.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "core/game_fixture.h"
#include "core/person_data.h"
#include "core/ui_game_manager.h"
#include "platform/settings_store.h"

namespace core_probe {
namespace {

class SavedProgress : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WriteCases(folder, {2, 3, 2});
    }
};

TEST_F(SavedProgress, SaveWritesTheCursorAndTheMaximaWhichTheNextStartRestores) {
    Launch();
    UIGameManager& m = Manager();
    m.SetCurrentJsonId(2);
    m.SetCurrentStageId(3);
    m.SetCurrentSectionId(2);
    m.SetCurrentJsonId(1);  // looking back at case 1
    m.SetCurrentStageId(2);
    m.SetCurrentSectionId(1);
    m.Save();
    Restart();
    std::map<std::string, platform::StoredValue> expected = {
        {"MIRTEK04JsonId", 1},    {"MIRTEK04StageId", 2},    {"MIRTEK04SectionId", 1},
        {"MIRTEK04maxJsonId", 2}, {"MIRTEK04maxStageId", 3}, {"MIRTEK04maxSectionId", 2},
    };
    EXPECT_EQ(session->store().All(), expected);
    UIGameManager& again = Manager();
    EXPECT_EQ(std::vector<int>({again.CurrentJsonId(), again.CurrentStageId(), again.CurrentSectionId()}), std::vector<int>({1, 2, 1}));
    EXPECT_EQ(std::vector<int>({again.maxJsonId, again.maxStageId, again.maxSectionId}), std::vector<int>({2, 3, 2}));
}

TEST_F(SavedProgress, MovesThatWereNotSavedAreLostOnQuitting) {
    Launch();
    SolveAndMoveOn();
    Manager().SetCurrentSectionId(4);
    Restart();
    EXPECT_EQ(Manager().CurrentSectionId(), 2);
    EXPECT_EQ(Manager().maxSectionId, 2);
}

TEST_F(SavedProgress, TheReviewFlagSurvivesARestart) {
    Launch();
    session->store().SetInt(PersonData::isShow, 1);  // the review button
    Restart();
    EXPECT_EQ(Manager().isShow, 1);
    Restart();
    EXPECT_EQ(Manager().isShow, 1);
}

std::vector<int> CursorOf(const UIGameManager& m) { return {m.CurrentJsonId(), m.CurrentStageId(), m.CurrentSectionId()}; }
std::vector<int> MaximaOf(const UIGameManager& m) { return {m.maxJsonId, m.maxStageId, m.maxSectionId}; }

int Solved(const UIGameManager& m) {
    int n = 0;
    for (auto& file : m.jsonDataList)
        for (auto& stage : file->stage)
            for (auto& section : stage->section) n += section->isPrefect ? 1 : 0;
    return n;
}

// An update ships fewer cases than the player has reached: the game starts at the last question
// there is, everything there is counts as solved, and what is saved stays as it was, so that the
// progress is all there again when the cases come back.
TEST_F(SavedProgress, ProgressBeyondTheContentStartsAtTheFurthestQuestionThereAndComesBackWithIt) {
    Launch();
    UIGameManager& m = Manager();
    m.SetCurrentJsonId(3);
    m.SetCurrentStageId(2);
    m.SetCurrentSectionId(3);
    m.Save();
    Restart();
    const auto saved = session->store().All();

    WriteCases(folder, {2});  // one case of two stages
    Restart();
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(CursorOf(Manager()), std::vector<int>({1, 2, 4}));
    EXPECT_EQ(MaximaOf(Manager()), std::vector<int>({3, 2, 3}));
    EXPECT_EQ(Solved(Manager()), 8) << "all of the case there is";
    Manager().Save();  // the last question solved again
    session->Frames(1);
    EXPECT_EQ(session->store().All(), saved) << "nothing saved lower";
    Manager().SetCurrentJsonId(1);  // the player looks back at the first stage and moves on
    Manager().SetCurrentStageId(1);
    Manager().SetCurrentSectionId(2);
    Manager().Save();
    session->Frames(1);
    EXPECT_EQ(session->store().All(), saved);

    WriteCases(folder, {2, 3, 2});
    Restart();
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(CursorOf(Manager()), std::vector<int>({3, 2, 3}));
    EXPECT_EQ(MaximaOf(Manager()), std::vector<int>({3, 2, 3}));
    EXPECT_EQ(session->store().All(), saved);
}

// Values that no game of ours wrote: each is told once with its key and reads as absent, the
// game starts as without them, and its next save puts sound values in their place.
TEST_F(SavedProgress, OddStoredValuesAreToldAndReadAsAbsent) {
    Launch();
    SolveAndMoveOn();
    Restart();
    session.reset();
    const std::filesystem::path file = options.saveDir / "settings.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT OR REPLACE INTO prefs VALUES('MIRTEK04maxJsonId', 0, 99999999999, NULL);"
                           "INSERT OR REPLACE INTO prefs VALUES('MIRTEK04maxStageId', 0, 'three', NULL);"
                           "INSERT OR REPLACE INTO prefs VALUES('Language', 1, NULL, CAST(x'456eff' AS TEXT));"
                           "INSERT OR REPLACE INTO prefs VALUES('MIRTEK04SectionId', 1, NULL, '3');"
                           "INSERT OR REPLACE INTO prefs VALUES('Over', 1, NULL, 'yes');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    Launch();
    std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 5u) << ::testing::PrintToString(errors);
    for (const char* key : {"\"MIRTEK04maxJsonId\" holds 99999999999", "\"MIRTEK04maxStageId\" holds text", "\"Language\" holds text that is not UTF-8",
                            "\"MIRTEK04SectionId\" holds text where the game keeps a number", "\"Over\" holds text where the game keeps a number"}) {
        bool told = false;
        for (auto& e : errors) told = told || e.find(key) != std::string::npos;
        EXPECT_TRUE(told) << key << " in " << ::testing::PrintToString(errors);
    }
    EXPECT_EQ(MaximaOf(Manager()), std::vector<int>({1, 1, 2})) << "never cut to another number";
    EXPECT_EQ(CursorOf(Manager()), std::vector<int>({1, 1, 1}));
    EXPECT_FALSE(Manager().GetSection(2, 1, 1)->isPrefect) << "the game was not finished";
    EXPECT_FALSE(session->store().HasKey("Language"));
    SolveAndMoveOn();
    Restart();
    errors = Errors();  // the language and the flag are not the game's to write here: they stay as they are
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("\"Language\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("\"Over\""), std::string::npos) << errors[1];
    EXPECT_EQ(MaximaOf(Manager()), std::vector<int>({1, 1, 2}));
    EXPECT_EQ(session->store().GetInt("MIRTEK04maxJsonId"), 1) << "a sound value in its place";
}

}  // namespace
}  // namespace core_probe

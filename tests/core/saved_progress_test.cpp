// The saved progress through the real settings store, closed and opened again.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace core_probe

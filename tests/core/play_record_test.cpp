// How each question was solved, kept across launches in the settings store.
#include "core/play_record.h"

#include <gtest/gtest.h>

#include "app/loop/session.h"
#include "platform/settings_store.h"
#include "support/content_folder.h"

namespace {

class PlayRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A scene without objects will do, since the record works on the session's store alone.
        folder.Write("Scenes/Main.json", R"({"objects": []})");
        s = folder.Open();
    }
    platform::SettingsStore& store() { return s->store(); }

    testing_support::ContentFolder folder;
    // Declared after the folder and so destroyed before it: the session ends while its files still
    // exist.
    std::unique_ptr<app::Session> s;
};

TEST_F(PlayRecordTest, EachQuestionKeepsTheWayItWasFirstSolved) {
    PlayRecord record(store());
    record.NoteSolved({1, 1, 1});             // at once
    record.NoteMiss({1, 1, 2});
    record.NoteMiss({1, 1, 2});
    record.NoteSolved({1, 1, 2});             // after two misses
    record.NoteMiss({1, 1, 3});
    record.NoteAnswerShown({1, 1, 3});
    record.NoteSolved({1, 1, 3});             // shown
    record.NoteAnswerShown({1, 2, 1});        // a note for another question does not carry over
    record.NoteSolved({1, 1, 4});
    record.NoteSolved({2, 1, 1});
    const PlayRecord::Figures stage = record.Of(1, 1), chapterTwo = record.Of(1, 2), caseOne = record.Of(1), caseTwo = record.Of(2);
    // Questions 1 and 4 count here. Question 2 was solved after misses, which neither figure
    // counts, and question 3 had a miss too, but the shown answer decides.
    EXPECT_EQ(stage.firstTry, 2);
    EXPECT_EQ(stage.answerShown, 1);
    // The answer to 1.2.1 was shown, but the question was never solved, so it enters no figure.
    EXPECT_EQ(chapterTwo.firstTry + chapterTwo.answerShown, 0);
    EXPECT_EQ(caseOne.firstTry, 2);
    EXPECT_EQ(caseTwo.firstTry, 1);

    PlayRecord later(store());  // the next launch reads what was kept
    EXPECT_EQ(later.Of(1).firstTry, 2);
    EXPECT_EQ(later.Of(1).answerShown, 1);
    EXPECT_EQ(store().GetString(PlayRecord::kKey), "1.1.1:f,1.1.2:r,1.1.3:v,1.1.4:f,2.1.1:f");
}

TEST_F(PlayRecordTest, ADamagedRecordLosesOnlyItsOwnParts) {
    // The bad parts are one without a colon, one with an unknown letter, an empty one and one with
    // a letter in place of a number.
    store().SetString(PlayRecord::kKey, "1.1.1:f,garbage,1.1.2:x,,1.1.3:v,2.a.1:f");
    PlayRecord record(store());
    EXPECT_EQ(record.Of(1).firstTry, 1);
    EXPECT_EQ(record.Of(1).answerShown, 1);
    // The unreadable entry for 1.1.2 counts as not solved, so the question can still be noted,
    // here as solved at once.
    record.NoteSolved({1, 1, 2});
    EXPECT_EQ(store().GetString(PlayRecord::kKey), "1.1.1:f,1.1.2:f,1.1.3:v") << "written back clean";
}

}  // namespace

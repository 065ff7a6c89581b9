// Loading the level index and the level files: the mapping onto the records, and what a
// broken, missing or short content file does.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/game_data_manager.h"
#include "core/game_fixture.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"

namespace core_probe {
namespace {

using nlohmann::json;

class LevelLoading : public GameTest {
protected:
    // An index over the given level files (paths below Json/Case/), each of `stages` stages.
    void WriteIndex(const std::vector<std::string>& files, int stageNum, int stages = 1) {
        // stageNum is passed separately from the number of files so that a test can make the index
        // promise more or fewer cases than it lists. Each entry's stageId is its position counted
        // from 1, and only the Chinese path is given.
        json entries = json::array();
        for (std::size_t i = 0; i < files.size(); ++i)
            entries.push_back({{"stageId", int(i) + 1}, {"CnStagePath", "Json/Case/" + files[i]}, {"sectionNum", stages}});
        folder.Write("Resources/Json/StageNum/StageConfig.json", json({{"stageNum", stageNum}, {"stage", entries}}).dump());
    }
    void WriteCase(const std::string& file, const json& content) { folder.Write("Resources/Json/Case/" + file + ".json", content.dump()); }
    // The first stage's name of every loaded case.
    std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        // A case without stages yields "" instead of being left out, so the positions in the
        // result match the loaded list.
        for (auto& f : Manager().jsonDataList) names.push_back(f->stage.empty() ? "" : f->stage.front()->stageName);
        return names;
    }
};

// "Full" sets each field to something other than its default and adds unknown keys, among them
// "StageName", which differs from a real key only in case. "Sparse" leaves nearly everything out,
// and its one id is misspelt.
TEST_F(LevelLoading, KeysMatchFieldsExactlyUnknownKeysAreIgnoredAndAbsentOnesAreZero) {
    WriteIndex({"Full", "Sparse"}, 2);
    WriteCase("Full", json::parse(R"({"stage": [{"stageId": 1, "stageName": "Harbour", "illust": "harbour.png",
        "isStageOpen": true, "weather": "fog", "StageName": "ignored",
        "section": [{"sectionId": 1, "sectionName": "Knife", "question": "Where?", "answer": "There", "hint": "Look",
                     "answer_x": -120, "answer_y": 45, "answer_w": 300, "answer_h": 200, "answer_image": "knife.png",
                     "isHint": true, "isSectionOpen": true, "isPrefect": true, "extra": [1, 2, {"x": 3}]}]}],
        "author": "someone"})"));
    WriteCase("Sparse", json::parse(R"({"stage": [{"stageId": 1, "section": [{"SectionId": 2}]}]})"));
    Launch();
    UIGameManager& m = Manager();
    // This has to stop the test on failure, because the lines below index both cases.
    ASSERT_EQ(m.jsonDataList.size(), 2u);
    const StageData& stage = *m.jsonDataList[0]->stage.at(0);
    EXPECT_EQ(stage.stageName, "Harbour");
    EXPECT_EQ(stage.illust, "harbour.png");
    const SectionData& s = *stage.section.at(0);
    EXPECT_EQ(std::vector<std::string>({s.sectionName, s.question, s.answer, s.hint, s.answer_image}),
              std::vector<std::string>({"Knife", "Where?", "There", "Look", "knife.png"}));
    EXPECT_EQ(std::vector<int>({s.sectionId, s.answer_x, s.answer_y, s.answer_w, s.answer_h}), std::vector<int>({1, -120, 45, 300, 200}));
    EXPECT_TRUE(s.isHint && s.isSectionOpen && s.isPrefect && stage.isStageOpen);

    const StageData& sparse = *m.jsonDataList[1]->stage.at(0);
    EXPECT_EQ(sparse.stageName, "");
    EXPECT_FALSE(sparse.isStageOpen);
    const SectionData& empty = *sparse.section.at(0);
    EXPECT_EQ(empty.sectionId, 0) << "\"SectionId\" is not \"sectionId\"";
    // Absent numbers must read as 0 and absent flags as false, never as leftover memory.
    EXPECT_EQ(std::vector<int>({empty.answer_x, empty.answer_y, empty.answer_w, empty.answer_h}), std::vector<int>({0, 0, 0, 0}));
    EXPECT_FALSE(empty.isHint || empty.isSectionOpen || empty.isPrefect);
    EXPECT_EQ(empty.question, "");
    EXPECT_EQ(m.stageconfig->stage.at(1).CnStagePath, "Json/Case/Sparse");
    // Reports of a wrong kind contain ": expected ". Absent and unknown keys must not cause one,
    // though other messages are allowed here.
    for (auto& e : Errors()) EXPECT_EQ(e.find(": expected "), std::string::npos) << e;  // only the stages' shape is told
}

TEST_F(LevelLoading, ValuesOfTheWrongKindAreReportedWithFileAndPlaceAndLeaveTheirDefault) {
    WriteIndex({"Odd"}, 1);
    // Two values are accepted without a line: 12.0, because it is whole, and the null hint, which
    // counts as absent. 12.5 is refused and not rounded.
    WriteCase("Odd", json::parse(R"({"stage": [{"stageId": "1", "stageName": 7, "section": [
        {"sectionId": 1, "answer_x": 12.0, "answer_y": 12.5, "isHint": 1, "hint": null, "question": ["a"]}, 3]}], "x": 1})"));
    Launch();
    std::vector<std::string> errors = Errors();
    // Within a record the lines follow the order in which fields are read, not the order in the
    // file: question is written last in the section but reported first.
    std::vector<std::string> expected = {
        "Json/Case/Odd: /stage/0/stageId: expected a whole number of 32 bits, found \"1\"",
        "Json/Case/Odd: /stage/0/stageName: expected a string, found 7",
        "Json/Case/Odd: /stage/0/section/0/question: expected a string, found [\"a\"]",
        "Json/Case/Odd: /stage/0/section/0/answer_y: expected a whole number of 32 bits, found 12.5",
        "Json/Case/Odd: /stage/0/section/0/isHint: expected true or false, found 1",
        "Json/Case/Odd: /stage/0/section/1: expected an object, found 3",
    };
    // Needed before the next line, where begin() plus six would run past the end of a shorter
    // list. Lines after these six are left open.
    ASSERT_GE(errors.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(errors.begin(), errors.begin() + long(expected.size())), expected);
    const auto& stage = *Manager().jsonDataList.at(0)->stage.at(0);
    // The text "1" is not converted to a number, so the id keeps its default.
    EXPECT_EQ(stage.stageId, 0);
    // The bare 3 is dropped, not kept as an empty section.
    EXPECT_EQ(stage.section.size(), 1u);
    EXPECT_EQ(stage.section[0]->answer_x, 12) << "a whole number written with a point is whole";
    EXPECT_EQ(stage.section[0]->answer_y, 0);
}

TEST_F(LevelLoading, TheIndexSaysHowManyFilesAndWhereInOrder) {
    // CaseJson(n, 1) names its first stage "CnS1" with the number filled in, so A to E show up as
    // C1S1 to C5S1 and the loaded order can be read off the names.
    WriteCase("A", CaseJson(1, 1));
    WriteCase("B", CaseJson(2, 1));
    WriteCase("C", CaseJson(3, 1));
    WriteCase("D", CaseJson(4, 1));
    WriteCase("E", CaseJson(5, 1));
    struct Case {
        std::vector<std::string> files;
        int stageNum;
        std::vector<std::string> loaded;
        std::size_t errors;
    };
    // A row's last number counts error lines about the index. Promising four cases but listing two
    // gives one line for the whole shortfall, not one for each absent case.
    const Case cases[] = {
        {{"A", "B", "C", "D", "E"}, 3, {"C1S1", "C2S1", "C3S1"}, 0},  // the first stageNum entries only
        {{"B", "A"}, 2, {"C2S1", "C1S1"}, 0},                           // by position, not by stageId
        {{"A", "B"}, 4, {"C1S1", "C2S1"}, 1},                           // more than listed: one error line
        {{"A", "B"}, 0, {}, 1},                                         // none: said so
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stageNum);
        WriteIndex(c.files, c.stageNum);
        // The result is dropped on purpose: this clears lines left from the previous round, which
        // would otherwise be counted with this one.
        Errors();
        Launch();
        EXPECT_EQ(Loaded(), c.loaded);
        auto errors = Errors();
        // Only lines that name StageConfig count; the launch may log others that have nothing to
        // do with the number of cases.
        std::size_t indexErrors = std::count_if(errors.begin(), errors.end(), [](auto& e) { return e.find("StageConfig") != std::string::npos; });
        EXPECT_EQ(indexErrors, c.errors);
    }
}

TEST_F(LevelLoading, MissingEmptyAndBrokenFilesAreSkippedAndTheRestMoveUp) {
    // Entries 2 to 4 fail in three different ways, so only the first and the fifth load.
    WriteIndex({"A", "Gone", "Empty", "Broken", "E"}, 5);
    WriteCase("A", CaseJson(1, 1));
    folder.Write("Resources/Json/Case/Empty.json", "");
    folder.Write("Resources/Json/Case/Broken.json", "{\"stage\": [\n  {\"stageId\": 1,}\n]}");
    WriteCase("E", CaseJson(5, 1));
    Launch();
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"C1S1", "C5S1"}));
    auto errors = Errors();
    // The number of lines is checked before each pair is read, so a shortage fails the test
    // instead of reading past the end.
    ASSERT_GE(errors.size(), 2u);
    EXPECT_EQ(errors[0], "level file \"Json/Case/Gone\" does not exist (case 2 of Json/StageNum/StageConfig)");
    EXPECT_EQ(errors[1], "level file \"Json/Case/Empty\" is empty; skipped, so every later case moves up one place (case 3 of Json/StageNum/StageConfig)");
    ASSERT_GE(errors.size(), 4u);
    EXPECT_EQ(errors[2].rfind("Json/Case/Broken: line 2, column 17: ", 0), 0u) << errors[2];
    EXPECT_EQ(errors[3], "level file \"Json/Case/Broken\" is broken; skipped, so every later case moves up one place (case 4 of Json/StageNum/StageConfig)");
    // E was entry 5 in the index but is file 2 after three skips. Ids used after loading are
    // therefore not the index positions.
    EXPECT_EQ(Manager().GetJsonInfo(2)->stage.at(0)->stageName, "C5S1") << "file ids are positions in the loaded list";
}

TEST_F(LevelLoading, WithoutAnIndexNothingLoads) {
    // The casts give both items the type const char*; a bare "" and nullptr have different types
    // and could not form one list.
    for (const char* index : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(index ? "empty index" : "no index");
        // The file goes first in both rounds, or the second would still find the empty index
        // written by the first. Removing a file that is not there is no error.
        std::filesystem::remove(folder.root() / "Resources/Json/StageNum/StageConfig.json");
        if (index) folder.Write("Resources/Json/StageNum/StageConfig.json", index);
        // A good level file is present, so an empty list shows that files are found only through
        // the index.
        WriteCase("A", CaseJson(1, 1));
        Launch();
        auto errors = Errors();
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors[0], "文件不存在");
        EXPECT_TRUE(Manager().jsonDataList.empty());
        // The index record exists even when nothing was read, so code may look into it without a
        // null check.
        EXPECT_TRUE(Manager().stageconfig->stage.empty());
    }
}

TEST_F(LevelLoading, ABrokenIndexIsReportedWithItsPlaceAndNothingLoads) {
    // The closing brace where a stage or ] should follow is the 27th character, which is the
    // column expected below.
    folder.Write("Resources/Json/StageNum/StageConfig.json", "{\"stageNum\": 1, \"stage\": [}");
    Launch();
    auto errors = Errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].rfind("Json/StageNum/StageConfig: line 1, column 27: ", 0), 0u) << errors[0];
    EXPECT_TRUE(Manager().jsonDataList.empty());
}

TEST_F(LevelLoading, RecordsOutliveTheListAndAReloadAppendsUnlessTheListIsCleared) {
    // One case of two stages, so the list should hold one record after a launch.
    WriteCases(folder, {2});
    Launch();
    Manager().Open();  // marks on the first records
    std::shared_ptr<StageData> held = Manager().currentStage;
    // Holding this pointer also keeps the old record's address in use, so a fresh record cannot
    // land on it and the later comparison by address is sound.
    std::shared_ptr<JsonData> first = Manager().GetJsonInfo(1);

    // A reload without clearing appends a second copy; file ids still address the first.
    session->engine().ReloadScene();
    // The reload is only requested above; these frames let it happen before the list is looked at.
    session->Frames(2);
    EXPECT_EQ(Manager().jsonDataList.size(), 2u);
    EXPECT_EQ(Manager().GetJsonInfo(1), first);
    // The lookup still reaches the first copy, the one Open marked, and not the unmarked second.
    EXPECT_TRUE(Manager().GetStage(2, 1)->isStageOpen);

    // The settings panel clears the list before it reloads.
    GameDataManager::Instance().jsonDataList.clear();
    // Clearing one must empty the other. If the manager kept its own copy, the reload would append
    // to the old records.
    EXPECT_TRUE(Manager().jsonDataList.empty()) << "the manager's list is the same list";
    session->engine().ReloadScene();
    session->Frames(2);
    EXPECT_EQ(Manager().jsonDataList.size(), 1u);
    EXPECT_NE(Manager().GetJsonInfo(1), first) << "fresh records";
    EXPECT_EQ(held->stageName, "C1S1") << "a record stays valid while someone holds it";
    EXPECT_FALSE(Manager().GetStage(2, 1)->isStageOpen) << "new records, new marks";
}

}  // namespace
}  // namespace core_probe

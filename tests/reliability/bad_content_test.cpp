// Broken content played through the real game: each case lays one bad file over the shipped
// data (or leaves one out), plays from launch through the first question, the hint, the log,
// the stage select and every case's section list, and checks that the game says what is wrong
// in words that name the file, raises nothing else, keeps running, and plays what is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/loop/command_line.h"
#include "app/headless/state_report.h"
#include "content/game_data_manager.h"
#include "engine/engine.h"
#include "reliability/game_player.h"
#include "support/content_folder.h"

namespace reliability {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Write, Edit and Without take paths from the content root, with Resources/ and the extension,
// while most of the expected messages name the same file without either, as
// Json/StageNum/StageConfig.
const std::string kIndex = "Resources/Json/StageNum/StageConfig.json";
// Without a level index the game starts with no current question: it says so where one is needed.
const std::string kNoIndex = "GetSectionNum: file id 1 is outside the level index of 0 entries";
// Expected together with kNoIndex and kNoStage in the rows where no index loads: the play goes on
// to the answer button and the log even though there is no question, and each place has to say so.
const std::string kNoQuestion = "there is no question to judge the answer against";
const std::string kNoStage = "the log has no current stage";
// With an index but no level file, case 1 is an empty record.
const std::string kNoCases = "Json/StageNum/StageConfig: stageNum is 0: no cases to play";
// Expected where the index loads but offers no case to play, as with a stageNum of 0 or -1: the
// log then finds an empty record instead of four questions.
const std::string kEmptyLog = "the log lists 4 questions but stage 1 of case 1 has 0";
std::string CaseFile(int n) { return "Resources/Json/Level/Case" + std::to_string(n) + ".json"; }

// What a row's write function works on. It only refers to the folder, which must outlive it, and
// the test reads withShipped back after write has run to decide how the session is opened.
struct Content {
    testing_support::ContentFolder& folder;
    bool withShipped = true;

    void Write(const std::string& relative, const std::string& text) { folder.Write(relative, text); }
    // A shipped JSON file with a change.
    void Edit(const std::string& relative, const std::function<void(json&)>& change) {
        // The change starts from the shipped file, not from what the folder already holds, so a
        // second Edit of the same file would throw the first away. Put all changes to one file
        // into one callback.
        json j = ShippedJson(relative);
        change(j);
        folder.Write(relative, j.dump());
    }
    // The whole shipped data without one file, played without the shipped data below it.
    void Without(const std::string& relative) {
        // Leaving the file out of the folder alone would not do, because the shipped data below
        // would still supply it; hence the full copy and withShipped set to false. The copy
        // overwrites files already in the folder, so any Write or Edit has to come after this
        // call.
        fs::copy(app::ShippedData(), folder.root(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove(folder.root() / relative);
        withShipped = false;
    }
    // Files just outside the resources: a picture and a level file that must never be read.
    void PlantOutside() {
        // The level planted here is the valid shipped case 1 with just one name changed, so a path
        // that got through could load normally. The words secret and OUTSIDE are the marks that
        // the test later looks for in the scene.
        folder.WritePicture("secret.png", 8, 8);
        json level = ShippedJson(CaseFile(1));
        level["stage"][0]["stageName"] = "OUTSIDE";
        folder.Write("outside.json", level.dump());
    }
    std::string root() const { return folder.root().string(); }
};

// Indices count from 0, as in the /stage/1/... paths of the messages, while ids and the case
// numbers in the texts count from 1. Stage(j, 1) is the second stage. The reference points into
// the document, so assigning through it edits that document.
json& Stage(json& level, int i) { return level["stage"][i]; }
json& Section(json& level, int stage, int i) { return level["stage"][stage]["section"][i]; }

// One row of the table. The messages work both ways: each must turn up in some error, and an error
// that holds none of them fails the test, so an empty list means that no error at all may be
// raised.
struct BadContent {
    const char* name;
    std::function<void(Content&)> write;
    std::vector<std::string> messages;  // each is part of one error; every error holds one
    int plays;                           // the shipped case whose first question comes first; 0: none
};

// When a level file is skipped, the cases behind it move up and are checked against the index
// entry of their new place. With case 2 empty, shipped case 3 with its 2 stages meets the second
// entry, which gives 3, so these rows also expect the Case3 message. With case 1 gone, shipped
// case 2 comes first and plays is 2.
const BadContent kCases[] = {
    // The level index.
    {"index missing", [](Content& c) { c.Without(kIndex); }, {"文件不存在", kNoIndex, kNoQuestion, kNoStage}, 0},
    {"index empty", [](Content& c) { c.Write(kIndex, ""); },
     {"文件不存在", "Json/StageNum/StageConfig: the level index is empty; no case is loaded", kNoIndex, kNoQuestion, kNoStage}, 0},
    {"index not JSON", [](Content& c) { c.Write(kIndex, R"({"stageNum": 3, "stage": [)"); },
     {"Json/StageNum/StageConfig: line 1, column 27: syntax error", kNoIndex, kNoQuestion, kNoStage}, 0},
    {"index a list", [](Content& c) { c.Write(kIndex, "[1, 2, 3]"); },
     {"Json/StageNum/StageConfig: /: expected an object, found [1,2,3]", kNoIndex, kNoQuestion, kNoStage}, 0},
    {"stageNum a string", [](Content& c) { c.Edit(kIndex, [](json& j) { j["stageNum"] = "3"; }); },
     {"Json/StageNum/StageConfig: /stageNum: expected a whole number of 32 bits, found \"3\"", kNoCases, kEmptyLog}, 0},
    {"stageNum past 32 bits", [](Content& c) { c.Edit(kIndex, [](json& j) { j["stageNum"] = 1e12; }); },
     {"Json/StageNum/StageConfig: /stageNum: expected a whole number of 32 bits, found 1000000000000.0", kNoCases, kEmptyLog}, 0},
    {"stageNum huge", [](Content& c) { c.Edit(kIndex, [](json& j) { j["stageNum"] = 2147483647; }); },
     {"Json/StageNum/StageConfig: stageNum is 2147483647 but only 3 cases are listed; loading those"}, 1},
    {"stageNum negative", [](Content& c) { c.Edit(kIndex, [](json& j) { j["stageNum"] = -1; }); },
     {"Json/StageNum/StageConfig: stageNum is -1: no cases to play", kEmptyLog}, 0},
    {"sectionNum huge", [](Content& c) { c.Edit(kIndex, [](json& j) { j["stage"][0]["sectionNum"] = 2147483647; }); },
     {"Json/Level/Case1: /stage: the index gives 2147483647 stages (sectionNum) but the file has 3"}, 1},
    {"an entry past stageNum counts huge", [](Content& c) {
         // The shipped index lists 3 cases and stageNum is left alone, so this fourth entry lies
         // past the count. Its huge sectionNum must neither be reported nor acted on, and case 1
         // plays as usual.
         c.Edit(kIndex, [](json& j) { j["stage"].push_back({{"stageId", 1}, {"CnStagePath", "Json/Level/Case1"}, {"sectionNum", 2147483647}}); });
     }, {}, 1},
    {"CnStagePath a number", [](Content& c) { c.Edit(kIndex, [](json& j) { j["stage"][0]["CnStagePath"] = 1; }); },
     {"Json/StageNum/StageConfig: /stage/0/CnStagePath: expected a string, found 1",
      "level file \"\" is not a path below the resources (case 1 of Json/StageNum/StageConfig)",
      "Json/Level/Case3: /stage: the index gives 3 stages (sectionNum) but the file has 2"}, 2},

    // Level files. A file that does not load takes no place: the cases after it move up.
    {"case 1 missing", [](Content& c) { c.Edit(kIndex, [](json& j) { j["stage"][0]["CnStagePath"] = "Json/Level/Nowhere"; }); },
     {"level file \"Json/Level/Nowhere\" does not exist (case 1 of Json/StageNum/StageConfig)",
      "Json/Level/Case3: /stage: the index gives 3 stages (sectionNum) but the file has 2"}, 2},
    {"case 2 empty", [](Content& c) { c.Write(CaseFile(2), ""); },
     {"level file \"Json/Level/Case2\" is empty; skipped, so every later case moves up one place (case 2 of Json/StageNum/StageConfig)",
      "Json/Level/Case3: /stage: the index gives 3 stages (sectionNum) but the file has 2"}, 1},
    {"case 2 not JSON", [](Content& c) { c.Write(CaseFile(2), R"({"stage": [{"stageId": 1,)"); },
     {"Json/Level/Case2: line 1, column 26: syntax error",
      "level file \"Json/Level/Case2\" is broken; skipped, so every later case moves up one place (case 2 of Json/StageNum/StageConfig)",
      "Json/Level/Case3: /stage: the index gives 3 stages (sectionNum) but the file has 2"}, 1},
    {"case 2 stages a string", [](Content& c) { c.Write(CaseFile(2), R"({"stage": "all of them"})"); },
     {"Json/Level/Case2: /stage: expected an array, found \"all of them\"", "Json/Level/Case2: /stage: the index gives 3 stages (sectionNum) but the file has 0"}, 1},
    {"case 2 without stages", [](Content& c) { c.Write(CaseFile(2), R"({"stage": []})"); },
     {"Json/Level/Case2: /stage: the index gives 3 stages (sectionNum) but the file has 0"}, 1},
    {"wrong kinds in case 1", [](Content& c) {
         // Three faults of different kinds in one file, and all three must be told, so loading has
         // to go on after the first. The first section stays whole, which is why its question can
         // still be answered.
         c.Edit(CaseFile(1), [](json& j) {
             Stage(j, 1)["stageName"] = 7;
             Section(j, 0, 1)["question"] = json::array({"a"});
             Section(j, 0, 2)["isPrefect"] = "yes";
         });
     }, {"Json/Level/Case1: /stage/1/stageName: expected a string, found 7", "Json/Level/Case1: /stage/0/section/1/question: expected a string, found [\"a\"]",
         "Json/Level/Case1: /stage/0/section/2/isPrefect: expected true or false, found \"yes\""}, 1},
    {"huge numbers in case 1", [](Content& c) {
         // 4294967296 is 2 to the power of 32 and would become 0 if simply cut to 32 bits, so it
         // has to be refused, as 1e300 is.
         c.Edit(CaseFile(1), [](json& j) {
             Section(j, 0, 1)["answer_x"] = 1e300;
             Section(j, 0, 2)["answer_y"] = 4294967296LL;
             // The largest and smallest 32-bit values are in range, so no message is expected for
             // them. They sit in the first question, which must still be answered right at its
             // unchanged answer_x and answer_y.
             Section(j, 0, 0)["answer_w"] = 2147483647;
             Section(j, 0, 0)["answer_h"] = -2147483647 - 1;
         });
     }, {"Json/Level/Case1: /stage/0/section/1/answer_x: expected a whole number of 32 bits, found 1e+300",
         "Json/Level/Case1: /stage/0/section/2/answer_y: expected a whole number of 32 bits, found 4294967296"}, 1},
    {"negative ids in case 1", [](Content& c) {
         // Index 1 is the second of three stages, so its id is told against 1..3; index 3 is the
         // fourth section, which the message calls section 4 although its id is -4.
         c.Edit(CaseFile(1), [](json& j) {
             Stage(j, 1)["stageId"] = -2;
             Section(j, 0, 3)["sectionId"] = -4;
         });
     }, {"Json/Level/Case1: /stage/1/stageId: stage id -2 is outside 1..3",
         "Json/Level/Case1: /stage/0/section/3/sectionId: section 4 has id -4 (ids 1 to 4 in order)"}, 1},
    {"an empty stage in case 1", [](Content& c) { c.Edit(CaseFile(1), [](json& j) { Stage(j, 1)["section"] = json::array(); }); },
     {"Json/Level/Case1: /stage/1/section: a stage has exactly 4 sections, this one 0"}, 1},
    {"a stage of two sections", [](Content& c) {
         // Erasing from the third section on leaves two. That is enough for the play to answer the
         // first question and move on to section 2, as the cursor check wants, while the log still
         // comes up short of its four lines.
         c.Edit(CaseFile(1), [](json& j) {
             json& sections = Stage(j, 0)["section"];
             sections.erase(sections.begin() + 2, sections.end());
         });
     },
     {"Json/Level/Case1: /stage/0/section: a stage has exactly 4 sections, this one 2",
      "the log lists 4 questions but stage 1 of case 1 has 2"}, 1},

    // Pictures and templates. A missing picture shows nothing and says nothing.
    {"illustration missing", [](Content& c) { c.Edit(CaseFile(1), [](json& j) { Stage(j, 0)["illust"] = "Nowhere.png"; }); }, {}, 1},
    {"answer picture file missing", [](Content& c) { c.Without("Resources/Texture/Image/answer/Answer1_1_1.png"); }, {}, 1},
    {"answer picture missing", [](Content& c) { c.Edit(CaseFile(1), [](json& j) { Section(j, 0, 0)["answer_image"] = "Nowhere"; }); }, {}, 1},
    {"case title picture missing", [](Content& c) { c.Without("Resources/Texture/stage/title_1.png"); }, {}, 1},
    {"a picture the stage select template names missing", [](Content& c) { c.Without("Resources/Texture/stage/title_0.png"); },
     {"Prefab/Stage: /children/0/components/0/sprite: no picture \"Texture/stage/title_0\" in the resources"}, 1},
    {"stage select template missing", [](Content& c) { c.Without("Resources/Prefab/Stage.json"); }, {"no template \"Prefab/Stage\" in the resources"}, 1},
    {"section list template missing", [](Content& c) { c.Without("Resources/Prefab/Section.json"); }, {"no template \"Prefab/Section\" in the resources"}, 1},
    {"log line template missing", [](Content& c) { c.Without("Resources/Prefab/LogText.json"); }, {"no template \"Prefab/LogText\" in the resources"}, 1},
    {"stage select template not JSON", [](Content& c) { c.Write("Resources/Prefab/Stage.json", R"({"name": "Stage", )"); },
     {"Resources/Prefab/Stage.json: line 1, column 19: syntax error"}, 1},
    {"question template not JSON", [](Content& c) { c.Write("Resources/Prefab/Question.json", "[[["); },
     {"Resources/Prefab/Question.json: line 1, column 4: syntax error"}, 1},

    // Resource paths that try to leave the resources are refused: nothing outside is read.
    {"illustration above the resources", [](Content& c) {
         // A refused picture path raises no error, so the message list is empty here. What proves
         // the refusal is the search for the planted names in the scene at the end of the test.
         c.PlantOutside();
         c.Edit(CaseFile(1), [](json& j) { Stage(j, 0)["illust"] = "../../../../secret.png"; });
     }, {}, 1},
    {"illustration at an absolute path", [](Content& c) {
         c.PlantOutside();
         // This path leads to a file that really exists, so it cannot fail merely because nothing
         // is there.
         c.Edit(CaseFile(1), [&](json& j) { Stage(j, 0)["illust"] = c.root() + "/secret.png"; });
     }, {}, 1},
    {"answer pictures with .., NUL and /etc", [](Content& c) {
         c.PlantOutside();
         c.Edit(CaseFile(1), [](json& j) {
             Section(j, 0, 0)["answer_image"] = "../../../../secret";
             // The explicit length keeps the NUL and the text after it in the string; built from
             // the plain literal, it would end at Answer1_1_2 and name an ordinary picture.
             Section(j, 0, 1)["answer_image"] = std::string("Answer1_1_2\0/../../../../secret", 32);
             Section(j, 0, 2)["answer_image"] = "/etc/passwd";
         });
     }, {}, 1},
    {"level files above, absolute and with NUL", [](Content& c) {
         c.PlantOutside();
         // The three entries cover a relative, an absolute and a NUL path, and each has to be
         // refused with its own case number. The second message starts at /outside because the
         // folder's root differs from run to run.
         c.Edit(kIndex, [&](json& j) {
             j["stage"][0]["CnStagePath"] = "../outside";
             j["stage"][1]["CnStagePath"] = c.root() + "/outside";
             j["stage"][2]["CnStagePath"] = std::string("Json/Level/Case1\0/../../outside", 31);
         });
     }, {"level file \"../outside\" is not a path below the resources (case 1 of Json/StageNum/StageConfig)",
         "/outside\" is not a path below the resources (case 2 of Json/StageNum/StageConfig)",
         "level file \"Json/Level/Case1\\u0000/../../outside\" is not a path below the resources (case 3 of Json/StageNum/StageConfig)",
         "the log lists 4 questions but stage 1 of case 2 has 0"}, 0},
};

class BadContentTest : public ::testing::TestWithParam<BadContent> {
protected:
    // The manager is shared by the whole process, so levels loaded by one row would otherwise
    // still be there for whatever test runs next.
    void TearDown() override { GameDataManager::Instance().jsonDataList.clear(); }
};

// Every object's picture and text, to see that nothing from outside the resources shows.
void Contents(const json& node, std::vector<std::string>& out) {
    // A null or missing value is passed over. The contains check has to come first, since reading
    // an absent key of a const json object is undefined.
    for (const char* key : {"sprite", "text"})
        if (node.contains(key) && node[key].is_string()) out.push_back(node[key].get<std::string>());
    if (node.contains("children"))
        for (const json& child : node["children"]) Contents(child, out);
}

// The hint, the log, the stage select and the section list of every case entry.
void Tour(GamePlayer& p) {
    app::Session& s = p.session();
    // Broken content may leave a button hidden or a panel closed, so these steps are skipped where
    // nothing shows. The back button below has no such guard: if it cannot be resolved, the
    // exception fails the test.
    if (p.TapIfShown("GamePanel:UI/HintBtn")) s.Wait(0.5);
    if (p.Shown("HintPanel")) p.TapObject("HintPanel:bg/HintBg/ShowTextBG/CloseBtn");
    if (p.TapIfShown("GamePanel:UI/LogBtn")) s.Wait(0.5);
    if (p.Shown("LogPanel")) p.TapObject("LogPanel:bg/ShowTextBG/CloseBtn");
    s.Wait(0.5);
    p.TapObject("GamePanel:UI/BackBtn");
    s.Wait(0.5);
    EXPECT_TRUE(p.Shown("ChoiceLevelPanel")) << "the stage select opens";
    const std::string cases = "ChoiceLevelPanel:Stage Scroll View/Viewport/Content";
    // Entries are counted from the list itself, not from the index, so the tour fits however many
    // cases were loaded: three children are tried as Stage1 to Stage3, and one without a visible
    // ContinueBtn is passed over.
    std::size_t entries = p.Find(cases)->children().size();
    for (std::size_t n = 1; n <= entries; ++n) {
        if (!p.TapIfShown(cases + "/Stage" + std::to_string(n) + "/ContinueBtn")) continue;
        s.Wait(0.5);
        if (p.Shown("SectionPanel")) p.TapObject("SectionPanel:bg/Section Scroll View/CloseBtn");
        s.Wait(0.5);
    }
    if (p.TapIfShown(cases + "/Stage1/Section1")) s.Wait(0.5);
}

// The order matters: the shared level list is emptied and the bad content written before the
// session opens. The folder is declared before the session, so it is destroyed after it and the
// files last as long as the game that reads them.
TEST_P(BadContentTest, IsToldAndTheGamePlaysOn) {
    const BadContent& c = GetParam();
    GameDataManager::Instance().jsonDataList.clear();  // what a new process starts with
    testing_support::ContentFolder folder;
    Content content{folder};
    c.write(content);
    app::SessionOptions options;
    options.systemLanguage = "Chinese";  // the broken files are the Chinese ones, which this language plays
    auto s = folder.Open(options, content.withShipped);
    s->Start();
    GamePlayer p(*s);
    p.StartPlaying();
    // StartPlaying waits at least 3.5 seconds, which is 210 frames at 60 a second, so a count of
    // 150 or less means that the loop stopped on the way.
    EXPECT_GT(s->engine().frameCount(), 150);
    EXPECT_TRUE(p.Shown("GamePanel")) << "start opens the game screen";

    if (c.plays) {
        // The answer point comes from the shipped file, not the broken copy. The assertion ends
        // the test on a wrong verdict, because MoveOn taps panels that follow a right one.
        ASSERT_TRUE(p.Answer(FirstAnswerOf(c.plays))) << "the first question of case " << c.plays << " is answered right";
        p.MoveOn();
        // The cursor counts loaded cases, so json is 1 even where shipped case 2 has moved up to
        // first place. One answered question leads to section 2 of the same stage.
        EXPECT_EQ(p.State()["cursor"], (nlohmann::ordered_json{{"json", 1}, {"stage", 1}, {"section", 2}}));
    } else if (p.Answer({0, 0})) {  // an empty question's answer point
        p.MoveOn();
    } else {
        p.TryAgain();
    }
    Tour(p);

    // Called for its side effect: it gathers the errors raised since the last report into the
    // player's list before that list is checked.
    p.State();
    const std::vector<std::string>& errors = p.errors();
    // Messages are matched as parts of errors, so one message may cover several errors, such as
    // the same complaint raised again on a later screen.
    auto holds = [](const std::string& error, const std::string& part) { return error.find(part) != std::string::npos; };
    for (const std::string& m : c.messages)
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](auto& e) { return holds(e, m); })) << "not told: " << m;
    for (const std::string& e : errors)
        EXPECT_TRUE(std::any_of(c.messages.begin(), c.messages.end(), [&](auto& m) { return holds(e, m); })) << "unexpected: " << e;

    std::vector<std::string> shown;
    Contents(app::DumpScene(*s), shown);
    for (const std::string& v : shown) {
        EXPECT_EQ(v.find("secret"), std::string::npos) << v;
        EXPECT_EQ(v.find("OUTSIDE"), std::string::npos) << v;
    }
    // One second of waiting must give exactly 60 more frames after everything the tour has opened
    // and closed.
    int before = s->engine().frameCount();
    s->Wait(1);
    EXPECT_EQ(s->engine().frameCount(), before + 60) << "the frame loop runs on";
    EXPECT_FALSE(s->quit());
}

// Test names may hold only letters, digits and underscores, so "case 2 not JSON" becomes
// case_2_not_JSON. Row names must still differ after this replacement. The cast is needed because
// isalnum is undefined for negative char values.
std::string CaseName(const ::testing::TestParamInfo<BadContent>& info) {
    std::string name;
    for (char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, BadContentTest, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace reliability

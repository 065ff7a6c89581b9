// The content checker finds each kind of broken content and names its file and place.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/loop/command_line.h"
#include "app/loop/session.h"
#include "check/content_check.h"
#include "content/game_labels.h"
#include "base/log.h"
#include "support/content_folder.h"

namespace {

// The checker with the window's picture decoder, as `pinpoint validate` runs it.
std::vector<engine::Problem> CheckContent(const std::vector<std::filesystem::path>& roots) {
    // What MakePictureCodec returns lives until the end of this whole expression, so the codec is
    // there for as long as the check runs.
    return check::CheckContent(roots, *app::MakePictureCodec());
}

// The defaults make a section without problems: its point is the middle of the picture, and "A1"
// becomes "A1.png", which SetUp writes. The text must end in the closing brace, because
// AreaSection cuts off that last character to add a key.
std::string Section(int id, int x = 0, int y = 0, const char* image = "A1") {
    return R"({"sectionId": )" + std::to_string(id) + R"(, "sectionName": "N", "question": "Q", "hint": "H", "answer": "A", "answer_x": )" + std::to_string(x) + R"(, "answer_y": )" +
           std::to_string(y) + R"(, "answer_w": 400, "answer_h": 300, "answer_image": ")" + image + R"(.png"})";
}

// A language table: the fixture scene's one label, the keys the game reads itself, and `more`.
std::string Table(const std::string& startButton, const std::string& more = "") {
    std::string text = "start_button=" + startButton + "\n";
    for (const char* key : labels::kAll) text += std::string(key) + "=" + startButton + " " + key + "\n";
    return text + more;
}

// Gives each test a small content folder of its own with a scene, prefabs, language tables and
// pictures. It leaves out the level index, and two of its tables are broken on purpose, so a test
// writes what it needs over these files and then calls Problems().
class ContentCheck : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("Scenes/Main.json", R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
          "children": [{"name": "Label", "rect": {}, "components": [{"type": "Text", "text": "start_button"}, {"type": "LocalizationText"}]}]}]})");
        for (const char* t : {"Prefab/Stage", "Prefab/Section", "Prefab/Question"}) folder.Write(std::string("Resources/") + t + ".json", R"({"name": "T"})");
        for (const char* t : {"Chinese.txt", "English.txt"}) folder.Write(std::string("Resources/") + t, Table("Start"));
        for (const char* t : {"Chinese", "English", "Japanese.txt", "Russian.txt"}) folder.Write(std::string("StreamingAssets/") + t, Table("Start"));
        // The broken line comes after the whole table, so it is the only fault here. A test that
        // wants no problems has to write this table and the Russian one again.
        folder.Write("Resources/Japanese.txt", Table("スタート", "broken line\n"));
        // This table lacks the scene's label and all the game's own keys, which the Chinese table
        // has.
        folder.Write("Resources/Russian.txt", "other=Другое\n");
        // Case pictures are numbered from 0: the first entry of the index uses "Texture/case/0",
        // so a second entry has no picture unless a test writes one.
        for (const char* p : {"Texture/case/0", "Texture/stage/title_0", "Texture/Image/illust/S1", "Texture/Image/answer/A1"})
            folder.WritePicture(std::string("Resources/") + p + ".png", 4, 4);
    }
    std::vector<std::string> Problems() {
        std::vector<std::string> lines;
        for (auto& p : CheckContent({folder.root()})) lines.push_back(p.Line());
        return lines;
    }
    // Looks for a part of a line, so an expected text may stop early, and a text that must be
    // absent should be short enough to catch each form of the problem.
    bool Has(const std::vector<std::string>& lines, const std::string& text) {
        for (auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    testing_support::ContentFolder folder;
};

// The problems come as values, file, place and message apart, whichever part of the game found
// them: the level reader (a value of the wrong kind, broken JSON) and the resources (a file
// linked out of the folder, named below the folder as the author knows it). Each is listed once,
// though the checker reads the files and then plays them, and none is echoed to the log.
TEST_F(ContentCheck, ProblemsAreValuesWithTheirFileAndPlace) {
    folder.Write("Resources/Json/StageNum/StageConfig.json",
                 R"({"stageNum": 2, "stage": [{"stageId": 1, "CnStagePath": "Json/L1", "sectionNum": 1}, {"stageId": 2, "CnStagePath": "Json/L2", "sectionNum": 1}]})");
    folder.Write("Resources/Json/L1.json", R"({"stage": [{"stageId": 1, "stageName": 7, "illust": "S1.png", "section": [)" + Section(1) + "," + Section(2) + "," +
                                             Section(3) + "," + Section(4) + "]}]}");
    folder.Write("Resources/Json/L2.json", "{\n  \"stage\": [\n    {");
    testing_support::ContentFolder outside;
    outside.Write("English.txt", Table("Start"));
    // The table from SetUp has to go first, as create_symlink fails when the name is already
    // taken.
    std::filesystem::remove(folder.root() / "Resources/English.txt");
    std::filesystem::create_symlink(outside.root() / "English.txt", folder.root() / "Resources/English.txt");

    const auto problems = CheckContent({folder.root()});
    // Compares file, place and message in full. A count of 1 shows both that the problem was found
    // and that playing the content after reading it did not list it again.
    auto count = [&](const engine::Problem& wanted) { return std::count(problems.begin(), problems.end(), wanted); };
    EXPECT_EQ(count({"Json/L1", "/stage/0/stageName", "expected a string, found 7"}), 1);
    EXPECT_EQ(count({"Json/L2", "line 3, column 6", "syntax error while parsing object key - unexpected end of input; expected string literal"}), 1);
    // The message gives the resolved target, and the temporary folder may itself be reached
    // through a link, so the expected path is resolved too.
    const std::string outsideReal = std::filesystem::canonical(outside.root() / "English.txt").string();
    EXPECT_EQ(count({"Resources/English.txt", "", "leads out of its content folder (to " + outsideReal + "); not used"}), 1);
    EXPECT_TRUE(engine::Log::Get().TakeErrors().empty()) << "the checker's problems are its own, not the log's";
}

TEST_F(ContentCheck, CleanContentPasses) {
    folder.Write("Resources/Json/StageNum/StageConfig.json", R"({"stageNum": 1, "stage": [{"stageId": 1, "CnStagePath": "Json/L1", "sectionNum": 1}]})");
    // With the origin in the centre of a 600 x 800 picture, (300, -400) is its very corner and
    // still counts as inside. The next test shows that 301 does not.
    folder.Write("Resources/Json/L1.json", R"({"stage": [{"stageId": 1, "stageName": "S", "illust": "S1.png", "section": [)" + Section(1) + "," + Section(2) + "," +
                                             Section(3) + "," + Section(4, 300, -400) + "]}]}");
    folder.Write("Resources/Japanese.txt", Table("スタート"));
    // The first line ends in CRLF and the others in LF: the substr drops the table's own first
    // line, so start_button stands there once. The carriage return must not count as a problem.
    folder.Write("Resources/Russian.txt", "start_button=Старт\r\n" + Table("Старт").substr(Table("Старт").find('\n') + 1));
    auto problems = Problems();
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(ContentCheck, SmallerCopiesOfPicturesMustBeNarrowerAndOfTheirShape) {
    folder.WritePicture("Resources/Texture/ui/bg.png", 40, 80);
    folder.WritePicture("Resources/Texture/ui/bg@20w.png", 20, 40);   // right
    // A copy 10 wide of a 40 x 80 picture should be 20 high, not 30. The next one, 24 x 48, has
    // the right shape, so only the number in its name is wrong.
    folder.WritePicture("Resources/Texture/ui/bg@10w.png", 10, 30);   // squeezed
    folder.WritePicture("Resources/Texture/ui/bg@30w.png", 24, 48);   // misnamed
    folder.WritePicture("Resources/Texture/ui/bg@40w.png", 40, 80);   // as wide as the picture
    folder.WritePicture("Resources/Texture/ui/gone@8w.png", 8, 8);    // of no picture
    // There is no name.png, so taking this file for a smaller copy would report a missing picture.
    // The last check below shows that it does not.
    folder.WritePicture("Resources/Texture/ui/name@home.png", 8, 8);  // not a copy's name
    const auto lines = Problems();
    EXPECT_TRUE(Has(lines, "Resources/Texture/ui/bg@10w.png: is not the shape of bg.png (10x30 against 40x80)"));
    EXPECT_TRUE(Has(lines, "Resources/Texture/ui/bg@30w.png: is 24 pixels wide, its name says 30"));
    EXPECT_TRUE(Has(lines, "Resources/Texture/ui/bg@40w.png: is not narrower than bg.png (40 against 40 pixels), so it is never drawn"));
    EXPECT_TRUE(Has(lines, "Resources/Texture/ui/gone@8w.png: a smaller copy of \"gone.png\", which is missing"));
    EXPECT_FALSE(Has(lines, "bg@20w")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(Has(lines, "name@home")) << ::testing::PrintToString(lines);
}

TEST_F(ContentCheck, EveryKindOfProblemIsNamedWithItsPlace) {
    // The index promises 3 stages but lists 2, and both have the id 1. The checker must carry on
    // after each problem, since one run has to give all the lines expected below.
    folder.Write("Resources/Json/StageNum/StageConfig.json", R"({"stageNum": 3, "stage": [
        {"stageId": 1, "CnStagePath": "Json/L1", "sectionNum": 2},
        {"stageId": 1, "CnStagePath": "Json/Missing", "sectionNum": 1}]})");
    // Sections 2 and 3 are swapped, so the second place holds id 3. The point (301, 0) is one unit
    // past the right edge at 300, and the second stage repeats id 1 and has a single section.
    folder.Write("Resources/Json/L1.json", R"({"stage": [
        {"stageId": 1, "illust": "S1.png", "section": [)" + Section(1) + "," + Section(3) + "," + Section(2, 301, 0) + "," + Section(4, 0, 0, "Nope") + R"(]},
        {"stageId": 1, "illust": "Gone", "section": [)" + Section(1) + "]}]}");
    auto p = Problems();
    // Places are JSON paths that count from 0, while the messages count entries and sections from
    // 1: "/stage/1/stageId" is entry 2.
    const std::string expected[] = {
        "Json/StageNum/StageConfig: /stage: stageNum is 3 but there are only 2 entries",
        "Json/StageNum/StageConfig: /stage/1/stageId: entry 2 has stageId 1",
        "Json/StageNum/StageConfig: /stage/1: no picture \"Texture/case/1\"",
        "Json/StageNum/StageConfig: /stage/1/CnStagePath: no level file \"Json/Missing\"",
        "Json/L1: /stage/0/section/1/sectionId: section 2 has id 3",
        "Json/L1: /stage/0/section/2: answer point (301, 0) is outside the 600 x 800 picture",
        "Json/L1: /stage/0/section/3/answer_image: no picture \"Texture/Image/answer/Nope\"",
        "Json/L1: /stage/1/stageId: stage id 1 appears twice",
        "Json/L1: /stage/1/illust: no picture \"Texture/Image/illust/Gone\"",
        "Json/L1: /stage/1/section: a stage has exactly 4 sections, this one 1",
        "Resources/Japanese.txt: line " + std::to_string(labels::kAll.size() + 2) + ": no \"=\" between a key and its text",
        "Resources/Russian.txt: no text for the scene's label \"start_button\", which Resources/Chinese has",
        "Resources/Russian.txt: no text for the game's label \"back_toast\", which Resources/Chinese has",
    };
    for (const std::string& e : expected) EXPECT_TRUE(Has(p, e)) << e << "\nin:\n" << ::testing::PrintToString(p);
}

// A section of the answer point (0, 0) with an answer area.
std::string AreaSection(int id, const std::string& area) {
    // Takes off the section's closing brace, adds the area as one more key and closes the object
    // again.
    std::string sec = Section(id);
    return sec.substr(0, sec.size() - 1) + R"(, "answer_area": )" + area + "}";
}

TEST_F(ContentCheck, EachBadAnswerAreaIsNamed) {
    folder.Write("Resources/Json/StageNum/StageConfig.json", R"({"stageNum": 1, "stage": [{"stageId": 1, "CnStagePath": "Json/L1", "EnStagePath": "Json/L1_En", "sectionNum": 2}]})");
    const std::string good = R"([{"shape": "circle", "x": 0, "y": 0, "r": 40}])";
    // Each area fails for a reason of its own. The circle reaches x = 280 + 40 = 320, past the
    // edge at 300. The corners (0, 0), (10, 10) and (20, 20) lie on one line. The last rectangle
    // covers 600 * 700 of 600 * 800 units, which is 87.5% and is reported as 88%.
    const std::string first = AreaSection(1, R"([{"shape": "circle", "x": 280, "y": 0, "r": 40}, {"shape": "rect", "x": 0, "y": 0, "w": 0, "h": 30}])") +
                              "," + AreaSection(2, R"([{"shape": "polygon", "points": [[0, 0], [10, 10], [20, 20]]}, {"shape": "star", "x": 0, "y": 0}])") +
                              "," + AreaSection(3, R"([{"shape": "rect", "x": 100, "y": 100, "w": 60, "h": 60}])") + "," +
                              AreaSection(4, R"([{"shape": "rect", "x": 0, "y": 0, "w": 600, "h": 700}])");
    // Sections 2 and 4 have the sound area. The corner (0, 500) lies above the top edge at 400,
    // and two corners make no polygon.
    const std::string second = AreaSection(1, R"([{"shape": "polygon", "points": [[-10, -10], [10, -10], [0, 500]]}])") + "," + AreaSection(2, good) + "," +
                               AreaSection(3, R"([{"shape": "polygon", "points": [[-10, -10], [10, -10]]}])") + "," + AreaSection(4, good);
    const std::string level = R"({"stage": [{"stageId": 1, "stageName": "S", "illust": "S1.png", "section": [)" + first + R"(]},
        {"stageId": 2, "stageName": "S", "illust": "S1.png", "section": [)" + second + "]}]}";
    folder.Write("Resources/Json/L1.json", level);
    std::string english = level;
    // `good` occurs twice in the level, and rfind picks the last one. The new circle of radius 45
    // is sound in itself, so the only thing wrong with it is that the Chinese file has 40.
    english.replace(english.rfind(good), good.size(), R"([{"shape": "circle", "x": 0, "y": 0, "r": 45}])");  // section 4 of stage 2
    folder.Write("Resources/Json/L1_En.json", english);
    auto p = Problems();
    const std::string expected[] = {
        "Json/L1: /stage/0/section/0: answer_area/0: the circle about (280, 0) reaches off the picture",
        "Json/L1: /stage/0/section/0: answer_area/1: a rectangle of 0 x 30 has no inside",
        "Json/L1: /stage/0/section/1: answer_area/0: the polygon's corners lie on one line: it has no inside",
        "Json/L1: /stage/0/section/1: answer_area/1: shape \"star\" is none of circle, rect, polygon",
        "Json/L1: /stage/0/section/1: answer point (0, 0) lies outside every shape of its answer area",
        "Json/L1: /stage/0/section/2: answer point (0, 0) lies outside every shape of its answer area",
        "Json/L1: /stage/0/section/3: the answer area covers 88% of the picture: any tap would be right",
        "Json/L1: /stage/1/section/0: answer_area/0: the polygon's corner (0, 500) is off the picture",
        "Json/L1: /stage/1/section/2: answer_area/0: a polygon of 2 corners has no inside",
        "Json/L1_En: /stage/1/section/3/answer_area: stage 2 section 4: answer area differs from the Chinese file's",
    };
    for (const std::string& e : expected) EXPECT_TRUE(Has(p, e)) << e << "\nin:\n" << ::testing::PrintToString(p);
    // Index 1 of stage index 1 is the first sound area, the one that is the same in both files.
    // The colon ends the place, so the search is for a problem of that section itself.
    EXPECT_FALSE(Has(p, "/stage/1/section/1:")) << "a sound area is no problem:\n" << ::testing::PrintToString(p);
}

TEST_F(ContentCheck, AKeyOfOneTableMissingInAnotherAndAKeyNothingReads) {
    // Both added keys are in the two English tables, hint_close is also in one Japanese table, and
    // the scene and the game use neither. That gives tables that lack a key as well as keys that
    // nothing reads.
    folder.Write("Resources/English.txt", Table("Start", "hint_close=Got it\nleftover=Old\n"));
    folder.Write("StreamingAssets/English", Table("Start", "hint_close=Got it\nleftover=Old\n"));
    folder.Write("Resources/Japanese.txt", Table("スタート", "hint_close=わかった\n"));
    folder.Write("Resources/Russian.txt", Table("Старт"));
    const auto p = Problems();
    const std::string hintLine = std::to_string(2 + labels::kAll.size());
    // The tables of Chinese and English are the resources "Chinese" and "English".
    const char* const others[] = {"Resources/Chinese", "Resources/Russian.txt", "StreamingAssets/Chinese", "StreamingAssets/Japanese.txt",
                                  "StreamingAssets/Russian.txt"};
    for (const char* table : others) {
        EXPECT_TRUE(Has(p, std::string(table) + ": no \"hint_close\", which Resources/English has")) << table << ::testing::PrintToString(p);
        EXPECT_TRUE(Has(p, std::string(table) + ": no \"leftover\", which Resources/English has")) << table;
    }
    // This table has hint_close and lacks only leftover, so just the first key is asked about.
    EXPECT_FALSE(Has(p, "Resources/Japanese.txt: no \"hint_close\""));
    EXPECT_FALSE(Has(p, "StreamingAssets/English: no"));
    EXPECT_TRUE(Has(p, "Resources/English: line " + hintLine + ": \"hint_close\" is used by no label of the scene and not by the game"));
    EXPECT_TRUE(Has(p, "Resources/English: line " + std::to_string(3 + labels::kAll.size()) +
                           ": \"leftover\" is used by no label of the scene and not by the game"));
    // Three tables hold hint_close and two hold leftover, yet the sum must be 2 and not 5.
    int unused = 0;
    for (auto& line : p) unused += line.find("is used by no label") != std::string::npos;
    EXPECT_EQ(unused, 2) << "each key once, in the first table that has it";
    EXPECT_FALSE(Has(p, "back_toast")) << "the game's own keys are used";
}

TEST_F(ContentCheck, BrokenJsonAndAMissingIndex) {
    // SetUp writes no index, so the first run finds it missing. The second run reads the same
    // folder again, now with an index and a broken level.
    auto p = Problems();
    EXPECT_TRUE(Has(p, "Json/StageNum/StageConfig: the level index is missing"));
    folder.Write("Resources/Json/StageNum/StageConfig.json", R"({"stageNum": 1, "stage": [{"stageId": 1, "CnStagePath": "Json/L1", "sectionNum": 1}]})");
    folder.Write("Resources/Json/L1.json", "{\"stage\": [\n  {\"stageId\": 1,,}]}");
    p = Problems();
    EXPECT_TRUE(Has(p, "Json/L1: line 2, column 17")) << ::testing::PrintToString(p);
}

// tests/check/bad_languages: one case in four languages over the shipped data, each language's
// file with differences seeded against the Chinese one, and a second case whose paths are wrong.
TEST(ContentCheckLanguages, EveryDifferenceOfALanguagesFileIsNamedWithFileAndPlace) {
    const std::filesystem::path fixture = std::string(PINPOINT_TEST_DIR) + "/check/bad_languages";
    std::vector<std::string> lines;
    // The fixture comes before the shipped data, so its index with the seeded cases is the one
    // checked, while the shipped folder supplies the rest of the content.
    for (auto& p : CheckContent({fixture, app::ShippedData()}))
        if (p.file != "Scenes/Main.json") lines.push_back(p.Line());  // what the game says while playing it is tested elsewhere
    // One wrong stage id in the Japanese file gives two lines, a stage that is missing and a stage
    // that is extra. The two swapped section ids in the Russian file likewise give one line each.
    const std::vector<std::string> expected = {
        "Json/Bad/Case_En: /stage/0/section/1: stage 1 section 2: answer point (-145, -300), the Chinese file (-185, -300)",
        "Json/Bad/Case_En: /stage/0/section/2/question: question is empty",
        "Json/Bad/Case_En: /stage/0/section/3: no hint",
        "Json/Bad/Case_Ja: /stage: no stage 1, which the Chinese file has",
        "Json/Bad/Case_Ja: /stage/0/stageId: stage 2 is not in the Chinese file",
        "Json/Bad/Case_Ru: /stage/0/section/0: stage 1 section 1: answer size (400, 150), the Chinese file (400, 300)",
        "Json/Bad/Case_Ru: /stage/0/section/2/sectionId: stage 1: section 3 has id 4, the Chinese file 3",
        "Json/Bad/Case_Ru: /stage/0/section/3/sectionId: stage 1: section 4 has id 3, the Chinese file 4",
        "Json/Bad/Case_Ru: /stage/0/stageName: stageName is empty",
        "Json/Bad/Case_Ru: /stage/0/illust: no picture \"Texture/Image/illust/Stage9_9\"",
        "Json/StageNum/StageConfig: /stage/1/EnStagePath: no level file \"Json/Bad/Nowhere\"",
        "Json/StageNum/StageConfig: /stage/1/JaStagePath: not a resource path: \"../Case_Ja\"",
    };
    // Unlike the tests that search for parts of lines, this compares the whole list, so an extra
    // problem, a missing one or a different order fails.
    EXPECT_EQ(lines, expected);
}

TEST(ContentCheckLanguages, TheShippedCasesAreCleanInEveryLanguage) {
    auto problems = CheckContent({app::ShippedData()});
    std::vector<std::string> lines;
    for (auto& p : problems) lines.push_back(p.Line());
    // Nothing is filtered out here, so a problem in the scene counts too. Comparing lines rather
    // than a count makes a failure print the problems themselves.
    EXPECT_EQ(lines, std::vector<std::string>());
}

}  // namespace

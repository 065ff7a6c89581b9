// The author overlay driven as `pinpoint author DIR --script` drives it: points set by a click
// and moved by a drag at the game's zoom, saved into the level file and its English copy with
// nothing but those numbers changed, undone, refused when a file to write does not parse, and
// then played in the preview.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "author/author_fixture.h"
#include "author/author_overlay.h"

namespace {

using author_test::AuthorFolder;
using author_test::AuthorRun;

// The scripts print several lines and the tests read the last as JSON. Trailing newlines are
// skipped first: for "a\n{}\n" end is 3 and begin is 1, which leaves "{}". A single line has no
// newline before it and is taken from 0. Empty output gives an empty string, on which parse throws
// and the test fails.
nlohmann::json LastLine(const std::string& out) {
    auto end = out.find_last_not_of('\n');
    auto begin = out.rfind('\n', end);
    return nlohmann::json::parse(out.substr(begin == std::string::npos ? 0 : begin + 1, end + 1 - (begin == std::string::npos ? 0 : begin + 1)));
}

// Screenshot pixels of a picture point at zoom z, offset 0: the window is 600 x 800 at (20, 138).
std::string At(float x, float y, float z) {
    // The centre is 20 + 300 = 320 across and 138 + 400 = 538 down. Picture y grows upwards and
    // screen y downwards, hence the minus: (50, -60) at zoom 2 becomes pixel (420, 658).
    return std::to_string(320 + x * z) + " " + std::to_string(538 - y * z);
}

// One session runs through the whole test, so each script starts from the zoom, section and
// unsaved changes left by the one before.
TEST(AuthorDriver, SetMoveAndSaveChangeOnlyThoseNumbers) {
    AuthorFolder folder;
    AuthorRun run(folder.root());
    auto start = LastLine(run.Script("author-state"));
    EXPECT_EQ(start["mode"], "answers");
    EXPECT_EQ(start["section"], 1);
    EXPECT_EQ(start["points"][1]["x"], 0);

    // Zoomed in as a player zooms; a drag that starts on circle 2 moves the circle, not the picture.
    auto state = LastLine(run.Script("pinch 320 538 100 200 10\nstate"));
    // The zoom is read back and passed to At, since the drag's end depends on it: a wrong zoom
    // would put the circle somewhere other than (50, -60).
    float zoom = state["picture"]["zoom"].get<float>();
    ASSERT_GT(zoom, 1.5f);
    run.Script("drag " + At(0, 0, zoom) + " " + At(50, -60, zoom) + " 10");
    state = LastLine(run.Script("state"));
    // An offset still at zero shows that the drag did not pan the picture as well.
    EXPECT_EQ(state["picture"]["offset"], nlohmann::json::parse("[0.0, 0.0]"));
    auto moved = LastLine(run.Script("author-state"));
    EXPECT_EQ(moved["section"], 2) << "the circle dragged is the section shown";
    EXPECT_EQ(moved["points"][1]["x"], 50);
    EXPECT_EQ(moved["points"][1]["y"], -60);

    // A click sets the current section's point where it lands, at the zoom of the moment.
    auto set = LastLine(run.Script("key left\ntap-picture -120 150\nauthor-state"));
    // The drag had made section 2 current, so "key left" has to come first or the tap would move
    // circle 2 again.
    EXPECT_EQ(set["section"], 1);
    EXPECT_EQ(set["points"][0]["x"], -120);
    EXPECT_EQ(set["points"][0]["y"], 150);
    EXPECT_TRUE(set["dirty"]);

    // Two files and not four: the Chinese and Russian paths name the same file, the English one
    // has its copy, and the Japanese path names a file that does not exist.
    auto saved = LastLine(run.Script("key s\nauthor-state"));
    EXPECT_EQ(saved["message"], "saved 2 files");
    EXPECT_FALSE(saved["dirty"]);

    // A mutable copy indexed by stage, then section. The expected text is built again from it, so
    // a change to spacing, key order or line ends in either file fails the comparison.
    auto points = AuthorFolder::kPoints;
    points[0][0] = {-120, 150};
    points[0][1] = {50, -60};
    EXPECT_EQ(folder.Read("Resources/Json/Level/CaseA.json"), author_test::LevelText(points));
    EXPECT_EQ(folder.Read("Resources/Json/Level/CaseA_en.json"), author_test::EnglishCopyText(points));
    EXPECT_FALSE(std::filesystem::exists(folder.root() / "Resources/Json/Level/CaseA_ja.json")) << "no copy of its own: none made";
}

// The current section's answer area: shapes added at its point, moved, sized, their corners
// moved, added and removed, each step undone alone; the save adds the area to the level file and
// its English copy and changes no other byte; the preview then judges by the area.
TEST(AuthorDriver, AnswerAreasAreDrawnEditedSavedAndJudged) {
    AuthorFolder folder;
    AuthorRun run(folder.root());
    // Reads the area of section 1 only, which stays the current section throughout. Each call
    // continues from the shapes left by the previous one.
    auto area = [&](const std::string& lines) { return LastLine(run.Script(lines + "\nauthor-state"))["points"][0]["area"]; };
    using nlohmann::json;
    // x and y are the rectangle's centre, here the answer point (-200, 200), and w and h its full
    // size.
    EXPECT_EQ(area("key r"), json::parse(R"([{"shape": "rect", "x": -200, "y": 200, "w": 80, "h": 60}])"));
    // The drag moves by (40, -20), which takes the centre from (-200, 200) to (-160, 180).
    EXPECT_EQ(area("drag " + At(-190, 190, 1) + " " + At(-150, 170, 1) + " 8"),
              json::parse(R"([{"shape": "rect", "x": -160, "y": 180, "w": 80, "h": 60}])")) << "a drag inside moves it";
    // The corner was at (-160 + 40, 180 + 30) = (-120, 210). With the centre fixed, a corner at
    // (-100, 230) gives half sizes of 60 and 50, so 120 x 100.
    EXPECT_EQ(area("drag " + At(-120, 210, 1) + " " + At(-100, 230, 1) + " 8"),
              json::parse(R"([{"shape": "rect", "x": -160, "y": 180, "w": 120, "h": 100}])")) << "its corner sizes it";
    json square = json::parse(R"({"shape": "polygon", "points": [[-240, 160], [-160, 160], [-160, 240], [-240, 240]]})");
    EXPECT_EQ(area("key p")[1], square);
    json moved = area("drag " + At(-240, 240, 1) + " " + At(-260, 280, 1) + " 8")[1];
    EXPECT_EQ(moved["points"][3], json::parse("[-260, 280]")) << "a corner follows the finger";
    // The new corner follows the one last touched. Corner 3 is the last in the list, so its next
    // is corner 0: halfway between (-260, 280) and (-240, 160) is (-250, 220).
    EXPECT_EQ(area("key v")[1]["points"][4], json::parse("[-250, 220]")) << "a corner halfway to the next";
    // The added corner is now the current one, so the next midpoint lies between (-250, 220) and
    // (-240, 160).
    EXPECT_EQ(area("key v")[1]["points"][5], json::parse("[-245, 190]")) << "and one after that";
    EXPECT_EQ(area("key x")[1]["points"].size(), 5u);
    EXPECT_EQ(area("key u")[1]["points"].size(), 6u) << "undone: the corner is back";
    // The undo before this one restored the removed corner. These two take out both added corners
    // and stop there, so the dragged corner keeps its new place.
    EXPECT_EQ(area("key u\nkey u")[1], moved) << "two corners added, two undone";
    EXPECT_EQ(area("key delete").size(), 1u) << "the shape last touched is gone";
    auto saved = LastLine(run.Script("key s\nauthor-state"));
    EXPECT_EQ(saved["message"], "saved 2 files");

    const std::string written = R"([{"shape": "rect", "x": -160, "y": 180, "w": 120, "h": 100}])";
    std::string level = author_test::LevelText(AuthorFolder::kPoints);
    // The find stops at the first match, which is section 1 of stage 1. The 18 characters include
    // the closing brace, so the replacement has to write it again.
    level.replace(level.find("\"Answer1_1_1.png\"}"), 18, "\"Answer1_1_1.png\", \"answer_area\": " + written + "}");
    EXPECT_EQ(folder.Read("Resources/Json/Level/CaseA.json"), level);
    std::string english = author_test::EnglishCopyText(AuthorFolder::kPoints);
    // Only 15 of the characters searched for are replaced: the newline stays, and the area lands
    // on the same line as answer_h.
    english.replace(english.find("\"answer_h\": 300\n"), 15, "\"answer_h\": 300, \"answer_area\": " + written);
    EXPECT_EQ(folder.Read("Resources/Json/Level/CaseA_en.json"), english);

    // A second save replaces the area where it stands.
    run.Script("drag " + At(-150, 170, 1) + " " + At(-140, 170, 1) + " 8\nkey s");
    level.replace(level.find(written), written.size(), R"([{"shape": "rect", "x": -150, "y": 180, "w": 120, "h": 100}])");
    EXPECT_EQ(folder.Read("Resources/Json/Level/CaseA.json"), level);

    run.Script("key tab");
    // The question panel has to be closed before the picture can be judged. The tap only picks the
    // spot; AnswerBtn submits it, and the wait gives the verdict panel time to show.
    auto play = [&](float x, float y) {
        return LastLine(run.Script("tap-object QuestionPanel:bg/ShowTextBG/CloseBtn\ntap-picture " + std::to_string(x) + " " +
                                   std::to_string(y) + "\ntap-object GamePanel:UI/GameImageMask/GameImage/AnswerBtn\nwait 1\nstate"));
    };
    // The rectangle is now centred on (-150, 180), so it covers x from -210 to -90 and y from 130
    // to 230.
    EXPECT_TRUE(play(-100, 140)["panels"]["RigthtPanel"]) << "inside the rectangle, 108 units from the point";
    run.Script("key tab\nkey tab");
    // y = 245 lies above the top edge at 230. By distance alone this tap would be right, so a
    // wrong verdict proves that the area replaces the distance rule.
    EXPECT_TRUE(play(-200, 245)["panels"]["NotPanel"]) << "45 units from the point, outside the area";
}

// The dirty flag has to follow the numbers and not the count of edits: once both taps are undone
// the point is at its saved place again.
TEST(AuthorDriver, UndoTakesBackTheLastChangeAndAPointBackHomeIsNothingToSave) {
    AuthorFolder folder;
    AuthorRun run(folder.root());
    run.Script("tap-picture 10 20\ntap-picture 30 40");
    auto once = LastLine(run.Script("key u\nauthor-state"));
    EXPECT_EQ(once["points"][0]["x"], 10);
    EXPECT_EQ(once["points"][0]["y"], 20);
    auto twice = LastLine(run.Script("key u\nauthor-state"));
    EXPECT_EQ(twice["points"][0]["x"], -200);
    EXPECT_FALSE(twice["dirty"]);
    EXPECT_EQ(LastLine(run.Script("key u\nauthor-state"))["message"], "nothing to undo");
    EXPECT_EQ(LastLine(run.Script("key s\nauthor-state"))["message"], "nothing to save");
    EXPECT_EQ(folder.Read("Resources/Json/Level/CaseA.json"), author_test::LevelText(AuthorFolder::kPoints));
}

// The English copy is broken after the session has started, so the save must read the file again
// to notice. Column 25 is the closing quote of "section", the token found where a comma was due.
// Only the start of the message is compared, which leaves the parser's own wording free.
TEST(AuthorDriver, AFileThatDoesNotParseIsRefusedWithItsPlaceAndNothingIsWritten) {
    AuthorFolder folder;
    AuthorRun run(folder.root());
    // Broken in an editor while the author works.
    folder.Write("Resources/Json/Level/CaseA_en.json", "{\"stage\": [\n  {\"stageId\": 1 \"section\": []}\n]}\n");
    auto refused = LastLine(run.Script("tap-picture 10 20\nkey s\nauthor-state"));
    EXPECT_EQ(refused["message"].get<std::string>().rfind("cannot save: Json/Level/CaseA_en: line 2, column 25: ", 0), 0u)
        << refused["message"];
    EXPECT_TRUE(refused["dirty"]);
    EXPECT_EQ(folder.Read("Resources/Json/Level/CaseA.json"), author_test::LevelText(AuthorFolder::kPoints));
}

TEST(AuthorDriver, ThePreviewJudgesTheNewSpotAsThePlayersGameDoes) {
    AuthorFolder folder;
    AuthorRun run(folder.root());
    run.Script("tap-picture 150 -100\nkey tab");
    auto preview = LastLine(run.Script("state"));
    EXPECT_TRUE(preview["panels"]["QuestionPanel"]) << "the question first, as for a player";
    auto play = [&](float x, float y) {
        return LastLine(run.Script("tap-object QuestionPanel:bg/ShowTextBG/CloseBtn\ntap-picture " + std::to_string(x) + " " +
                                   std::to_string(y) + "\ntap-object GamePanel:UI/GameImageMask/GameImage/AnswerBtn\nwait 1\nstate"));
    };
    // From (150, -100) to (150, -51) is 49 units, just within the reach of 50.
    auto right = play(150, -51);
    EXPECT_TRUE(right["panels"]["RigthtPanel"]) << "49 units from the new spot";
    run.Script("key tab\nkey tab");  // back to the answers and into the preview again
    auto wrong = play(-200, 200);
    EXPECT_TRUE(wrong["panels"]["NotPanel"]) << "the old spot is wrong now";
    EXPECT_EQ(LastLine(run.Script("key tab\nauthor-state"))["mode"], "answers");
}

TEST(AuthorDriver, KeysStepThroughSectionsStagesAndCases) {
    AuthorFolder folder;
    AuthorRun run(folder.root());
    // Each row gives the position after its key, counted from the row before. Left at the very
    // first section stays put, up and down land on section 1, left from the first section of stage
    // 2 goes to section 4 of stage 1, and pagedown changes nothing because the folder has a single
    // case.
    struct Step {
        const char* key;
        int stage, section;
    } steps[] = {{"right", 1, 2}, {"left", 1, 1}, {"left", 1, 1}, {"down", 2, 1}, {"right", 2, 2},
                 {"up", 1, 1},    {"down", 2, 1}, {"left", 1, 4}, {"pagedown", 1, 4}};
    for (auto& s : steps) {
        auto at = LastLine(run.Script(std::string("key ") + s.key + "\nauthor-state"));
        EXPECT_EQ(at["stage"], s.stage) << s.key;
        EXPECT_EQ(at["section"], s.section) << s.key;
        auto game = LastLine(run.Script("state"));
        EXPECT_EQ(game["cursor"]["stage"], s.stage) << "the game shows the author's stage";
        EXPECT_EQ(game["cursor"]["section"], s.section);
    }
    auto overlaps = LastLine(run.Script("key down\nauthor-state"))["overlaps"];
    ASSERT_EQ(overlaps.size(), 1u);
    // Stage 2 puts its first two sections at (0, 0) and (30, 0).
    EXPECT_EQ(overlaps[0], "case 1 stage 2: sections 1 and 2 are 30 units apart, closer than 50");
}

TEST(AuthorDriver, TheRectangleCornerSizesTheAnswerPicture) {
    AuthorFolder folder;
    AuthorRun run(folder.root());
    // Section 1 answers at (-200, 200) with a picture of 400 x 300: its corner is at (0, 350).
    auto sized = LastLine(run.Script("drag " + At(0, 350, 1) + " " + At(100, 380, 1) + " 8\nauthor-state"));
    // The point is the picture's centre, so the size is twice the corner's distance from it: 2 x
    // (100 + 200) = 600 and 2 x (380 - 200) = 360.
    EXPECT_EQ(sized["points"][0]["w"], 600);
    EXPECT_EQ(sized["points"][0]["h"], 360);
    EXPECT_EQ(sized["points"][0]["x"], -200) << "the point stays";
    EXPECT_EQ(sized["message"], "answer picture 600 x 360");
    run.Script("key s");
    std::string expected = author_test::LevelText(AuthorFolder::kPoints);
    expected.replace(expected.find("\"answer_w\": 400, \"answer_h\": 300"), 32, "\"answer_w\": 600, \"answer_h\": 360");
    EXPECT_EQ(folder.Read("Resources/Json/Level/CaseA.json"), expected);
}

// The bad level file must be written before the session is made, so that the session loads it. The
// picture reaches 300 units to either side of its centre, which puts x = 400 outside. Only this
// exact line is counted, so other problems in the list do not matter, and it has to vanish after
// the tap without a save.
TEST(AuthorDriver, TheCheckersProblemsOfTheFileAndOfTheNumbersAsTheyMove) {
    AuthorFolder folder;
    auto points = AuthorFolder::kPoints;
    points[0][0] = {400, 75};
    folder.Write("Resources/Json/Level/CaseA.json", author_test::LevelText(points));
    AuthorRun run(folder.root());
    const std::string outside = "Json/Level/CaseA: /stage/0/section/0: answer point (400, 75) is outside the 600 x 800 picture";
    auto count = [&](const nlohmann::json& problems, const std::string& line) { return std::count(problems.begin(), problems.end(), line); };
    auto before = LastLine(run.Script("author-state"))["problems"];
    EXPECT_EQ(count(before, outside), 1) << before;
    auto after = LastLine(run.Script("tap-picture -10 10\nauthor-state"))["problems"];
    EXPECT_EQ(count(after, outside), 0) << after;
}

}  // namespace

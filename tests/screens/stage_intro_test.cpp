// The stage intro: the case picture and a title from the player's language table, whose
// Chinese form keeps a leading "0" that follows the file id, not the stage number shown; a tap
// anywhere on it closes it.
#include <algorithm>

#include "engine/game_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

// One row: the table stored under "Language", the saved case and stage, and the title expected
// from them.
struct Title {
    std::string table;
    int file, stage;
    std::string title;
};

class StageIntroTitle : public ScreensTest, public ::testing::WithParamInterface<Title> {};

// Files 2 and 12 both show stage 3 in Chinese, yet give "日记.03" and "日记.3": the zero depends on
// the file id.
TEST_P(StageIntroTitle, TheTablesTitleWithTheChineseLeadingZeroByFileId) {
    const Title& t = GetParam();
    // Twelve cases of three stages cover the highest file id and stage among the rows.
    WriteGame(Content{.stagesPerCase = std::vector<int>(12, 3)});
    SaveProgress(t.file, t.stage, 2, t.file, t.stage, 2);
    // The table is chosen before the scene loads, because the intro's texts are already set in the
    // first frame.
    Launch([&](app::Session& session) { session.store().SetString("Language", t.table); });
    EXPECT_EQ(Object("/Canvas/StageStrart/ShowText/Title").GetComponent<engine::Text>()->text(), t.title);
    EXPECT_EQ(Object("/Canvas/StageStrart/ShowText/Content").GetComponent<engine::Text>()->text(),
              "C" + std::to_string(t.file) + "S" + std::to_string(t.stage));
    // Pictures are numbered from 0 and file ids from 1, so file 12 shows "Texture/case/11".
    EXPECT_EQ(Object("/Canvas/StageStrart/bg").GetComponent<engine::Image>()->sprite->path, "Texture/case/" + std::to_string(t.file - 1));
    EXPECT_FALSE(Shown("StageStrart")) << "set while hidden";
}

INSTANTIATE_TEST_SUITE_P(Titles, StageIntroTitle,
                         ::testing::Values(Title{"Chinese", 2, 3, "日记.03"}, Title{"English", 2, 3, "Chapter 3"},
                                           Title{"Chinese", 12, 3, "日记.3"}, Title{"English", 9, 1, "Chapter 1"},
                                           Title{"Japanese.txt", 10, 2, "第2章"}, Title{"Russian.txt", 1, 1, "Глава 1"}),
                         [](const auto& info) {
                             // Two letters of the table are enough to keep the names unique and
                             // leave out the dot of "Japanese.txt", which a test name may not
                             // contain: "Ja_file10_stage2".
                             return info.param.table.substr(0, 2) + "_file" + std::to_string(info.param.file) + "_stage" +
                                    std::to_string(info.param.stage);
                         });

class StageIntroTap : public ScreensTest, public ::testing::WithParamInterface<std::string> {};

// The texts lie over the picture, so a tap on them has to close the intro just as one beside them
// does.
TEST_P(StageIntroTap, ATapOnThePictureOrTheTextsClosesIt) {
    LaunchPastSplash();
    Tap("/Canvas/StartGamePanel/bg/StartBtn");  // section 1: the intro shows over the game
    ASSERT_TRUE(Shown("StageStrart"));
    Tap("/Canvas/StageStrart/" + GetParam());
    EXPECT_FALSE(Shown("StageStrart"));
    EXPECT_TRUE(Shown("GamePanel"));
    EXPECT_TRUE(Shown("QuestionPanel"));
}

INSTANTIATE_TEST_SUITE_P(Places, StageIntroTap, ::testing::Values("bg", "ShowText/Title", "ShowText/Content"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // A slash is not allowed in a test name, so "ShowText/Title" becomes
                             // "ShowText_Title".
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

}  // namespace
}  // namespace screens_test

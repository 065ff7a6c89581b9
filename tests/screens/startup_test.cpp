// The whole start-up order in one scene: panels register and hide, the manager restores the
// progress, the stage select counts, the section list closes it, and the screen adapter opens
// the splash last.
#include "core/ui_game_manager.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

TEST_F(ScreensTest, AfterStartUpEveryPanelIsRegisteredAndOnlyTheSplashShows) {
    SaveProgress(1, 2, 2, 1, 2, 2);
    Launch();
    std::vector<std::string> shown, hidden;
    for (auto& [name, panel] : Manager().panelList) (panel->IsShow() ? shown : hidden).push_back(ToString(name));
    EXPECT_EQ(shown, std::vector<std::string>{"StartImage"});
    EXPECT_EQ(hidden, (std::vector<std::string>{"StartGamePanel", "GamePanel", "HintPanel", "SolvePanel", "ChoiceLevelPanel",
                                                "QuestionPanel", "ConfigPanel", "SectionPanel", "StageStrart",
                                                "ShowSectionQuestionPanel", "LogPanel", "RcommendPanel"}));
    EXPECT_EQ(TextOf("/Canvas/ChoiceLevelPanel/RigthtNum/RightNumText"), "5/32") << "counted after the marks were rebuilt";
    EXPECT_EQ(TextOf("/Canvas/StageStrart/ShowText/Title"), "Chapter 2") << "prepared by the manager's start";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace screens_test

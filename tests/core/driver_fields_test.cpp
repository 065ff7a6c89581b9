// What the script driver reports of the core: the state fields and the panel-name targets.
#include <gtest/gtest.h>

#include "app/headless/script_driver.h"
#include "app/headless/state_report.h"
#include "core/game_fixture.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"

namespace core_probe {
namespace {

class DriverFields : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // One case of two stages, so section 3 can be reached without a rollover.
        WriteCases(folder, {2});
    }
};

TEST_F(DriverFields, StateReportsCursorMaximaLanguagesAndPanelsInOrder) {
    // Must be set before Launch, which opens the session with these options. Both the language
    // "Cn" and the table "Chinese" below follow from it.
    options.systemLanguage = "ChineseSimplified";
    folder.Write("Resources/Chinese.txt", "a=b\n");
    Launch();
    // A fresh game stands at section 1, so this move raises the furthest section to 3 along with
    // the cursor.
    Manager().SetCurrentSectionId(3);
    Manager().OpenPanel(PanelName::HintPanel);
    auto state = app::StateReport(*session);
    std::vector<std::string> keys;
    for (auto& [key, value] : state.items()) keys.push_back(key);
    // An assertion that ends the test, because the next line takes an iterator seven keys in.
    ASSERT_GE(keys.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 7),
              (std::vector<std::string>{"frame", "time", "cursor", "max", "language", "table", "panels"}));
    EXPECT_EQ(state["cursor"].dump(), R"({"json":1,"stage":1,"section":3})");
    EXPECT_EQ(state["max"].dump(), R"({"json":1,"stage":1,"section":3})");
    EXPECT_EQ(state["language"], "Cn");
    EXPECT_EQ(state["table"], "Chinese");
    // Registered panels only, in the order of their names' values.
    EXPECT_EQ(state["panels"].dump(), R"({"StartImage":false,"GamePanel":false,"HintPanel":true,"SolvePanel":false,)"
                                      R"("QuestionPanel":false,"ConfigPanel":false,"StageStrart":false})");
}

TEST_F(DriverFields, PanelNamesAreTargets) {
    Launch();
    auto& scene = session->engine().scene();
    EXPECT_EQ(app::ResolveTarget(*session, "GamePanel"), scene.FindByName("GamePanel"));
    EXPECT_EQ(app::ResolveTarget(*session, "StageStrart"), scene.FindByName("StageStrart"));
    EXPECT_THROW(app::ResolveTarget(*session, "Ad2Panel"), app::ScriptError) << "a name without a panel";
    // The match is case-sensitive: the same letters in lower case find neither a panel nor an
    // object.
    EXPECT_THROW(app::ResolveTarget(*session, "gamepanel"), app::ScriptError);
}

}  // namespace
}  // namespace core_probe

// The settings panel's share button on the shipped game, with the stand-in activity (the phone's
// way: the activity's "Share", which on a desktop puts the text on the clipboard and toasts) and
// without any activity (the machine's own sharing: the host's clipboard). Either way the text is
// the game and its store page, and the panel steps aside.
#include <gtest/gtest.h>

#include "app/headless/state_report.h"
#include "content/game_data_manager.h"
#include "platform/common/desktop_host.h"
#include "support/content_folder.h"

namespace {

using nlohmann::json;

const std::string kText =
    "Pinpoint, a detective picture puzzle\nhttps://play.google.com/store/apps/details?id=com.tolvane.pinpoint";

class SettingsShare : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { GameDataManager::Instance().jsonDataList.clear(); }
    void TearDown() override {
        s.reset();
        GameDataManager::Instance().jsonDataList.clear();
    }
    void Tap(const std::string& target) {
        engine::Vec2 at = s->ScreenCentre(*app::ResolveTarget(*s, target));
        s->Tap(at.x, at.y);
    }

    testing_support::ContentFolder folder;
    std::unique_ptr<app::Session> s;
};

TEST_P(SettingsShare, SharesTheGameAndItsStorePageThenHides) {
    bool activity = GetParam();
    app::SessionOptions options;
    options.systemLanguage = "English";
    options.activity = activity;
    s = folder.Open(options, true);
    s->Start();
    s->Wait(2.5);
    Tap("StartGamePanel:bg/StartBtn");
    for (int i = 0; i < 3; ++i) s->Key("back");  // the stage intro, the question, the tutorial
    Tap("GamePanel:UI/ConfigBtn");
    app::StateReport(*s);  // what came before
    Tap("ConfigPanel:bg/IsConfigBG/ShareBtn");
    json state = app::StateReport(*s);
    EXPECT_FALSE(state["panels"]["ConfigPanel"].get<bool>());
    EXPECT_EQ(s->host().TakeClipboard(), std::vector<std::string>{kText});
    if (activity) {
        EXPECT_EQ(state["javaCalls"], json::array({json::array({"Share", kText})}));
        EXPECT_EQ(state["toasts"], json::array({"Copied to the clipboard"}));
    } else {
        EXPECT_EQ(state["javaCalls"], json::array());
    }
    EXPECT_EQ(state["errors"], json::array());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutActivity, SettingsShare, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Standin" : "NoActivity"; });

}  // namespace

// The script driver's view of the ads: `javaCalls`, `toasts` and `log` in `state`, and `reward`.
#include <sstream>

#include "ad_fixture.h"
#include "app/headless/script_driver.h"

namespace {

using ads_test::AdScene;
using nlohmann::json;

class AdsDriver : public ads_test::AdFixture {
protected:
    // Runs the script on the fixture's own session through a new driver, so a second call goes on
    // where the first stopped. The output is read as one JSON document a line; a line that is not
    // JSON throws out of `parse` and fails the test.
    std::vector<json> Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        app::ScriptDriver(*s, out).Run(in, "ads.txt");
        std::vector<json> states;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) states.push_back(json::parse(line));
        return states;
    }
};

TEST_F(AdsDriver, StateReportsCallsToastsAndLogLinesSinceTheLastState) {
    Open(AdScene{.gdt = false});
    // A quarter of a second is 15 frames: the banner preload at 0.2 seconds (frame 12) has been
    // made, the next one at 0.5 seconds (frame 30) has not, hence the single log line below.
    auto states = Run("wait 0.25\nstate\nkey back\nstate\nstate\n");
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0]["javaCalls"].at(0), json::array({"GetInstance", "TtadManager"}));
    EXPECT_EQ(states[0]["javaCalls"].at(2), json::array({"Init_Banner600_90", "0", "0", "0", "350"}));
    EXPECT_EQ(states[0]["log"], json::array({"ad banner"}));
    EXPECT_EQ(states[0]["toasts"], json::array());
    EXPECT_EQ(states[1]["javaCalls"], json::array({json::array({"makeToast", "再次按下返回退出!"})}));
    EXPECT_EQ(states[1]["toasts"], json::array({"再次按下返回退出!"}));
    EXPECT_EQ(states[2]["toasts"], json::array());
}

TEST_F(AdsDriver, RewardFinishesTheVideoAndTheCallbackRuns) {
    Open(AdScene{.video = "GDT"});
    // Runs past the last preload, about 2 seconds in, and takes those calls, so the next `state`
    // holds `ShowReward` alone.
    Run("wait 2.5\nstate\n");
    int rewarded = 0;
    facade().ShowRewardVideo([&] { ++rewarded; });
    auto states = Run("state\nreward\nstate\n");
    EXPECT_EQ(states[0]["javaCalls"], json::array({json::array({"ShowReward"})}));
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(states[1]["log"], json::array({"激励视频回调"}));
    EXPECT_EQ(states[1]["errors"], json::array());
}

}  // namespace

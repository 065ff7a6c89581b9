// The shipped game where no ad network serves it (a player's window, the web page): no ad frame
// on any screen, and the wrong panel's answer is given after the player confirms it, counted as
// an answer seen through the rewarded video is.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/headless/script_driver.h"
#include "app/headless/state_report.h"
#include "content/game_data_manager.h"
#include "engine/game_object.h"
#include "support/content_folder.h"

namespace {

using nlohmann::json;

class WithoutAdNetworkGame : public ::testing::Test {
protected:
    void SetUp() override {
        GameDataManager::Instance().jsonDataList.clear();
        app::SessionOptions options;
        options.systemLanguage = "English";
        options.adNetwork = false;
        s = folder.Open(options, true);
        s->Start();
    }
    void TearDown() override {
        s.reset();
        GameDataManager::Instance().jsonDataList.clear();
    }
    // Runs driver lines; the output lines of `state`, `text` and `dump`.
    std::vector<json> Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        app::ScriptDriver(*s, out).Run(in, "player.txt");
        std::vector<json> lines;
        std::istringstream text(out.str());
        for (std::string line; std::getline(text, line);) lines.push_back(json::parse(line));
        return lines;
    }
    bool Shows(const std::string& target) { return app::ResolveTarget(*s, target)->activeInHierarchy(); }
    // The activity makes its overlay only when it first has something to show.
    bool Drawn(const std::string& path) {
        engine::GameObject* o = s->engine().scene().FindByPath(path);
        return o && o->activeInHierarchy();
    }

    testing_support::ContentFolder folder;
    std::unique_ptr<app::Session> s;
};

// From the start screen to the picture of the first question, then a wrong answer.
const char* kToTheWrongPanel = R"(wait 2
tap-object StartGamePanel:bg/StartBtn
wait 0.5
tap-object StageStrart
wait 0.5
tap-object QuestionPanel:bg/ShowTextBG/CloseBtn
wait 0.5
tap-object GamePanel:Tutorial
wait 0.5
tap-picture 200 250
tap-object GamePanel:UI/GameImageMask/GameImage/AnswerBtn
wait 1.1
tap-object NotPanel:CloseBtn
wait 0.5
state
)";

TEST_F(WithoutAdNetworkGame, NoAdFrameAndTheAnswerButtonSaysWhatItGives) {
    const json wrong = Run(kToTheWrongPanel).back();
    EXPECT_TRUE(wrong["panels"]["WrongPanel"]);
    for (const char* frame : {"WrongPanel:AdBG", "RigthtPanel:AdBG", "NotPanel:Ad", "WaitPanel:Ad", "ConfigPanel:AdBG"})
        EXPECT_FALSE(Shows(frame)) << frame;
    for (const char* ad : {"/StandinActivity/Banner", "/StandinActivity/Rect", "/StandinActivity/Interstitial"})
        EXPECT_FALSE(Drawn(ad)) << ad;
    EXPECT_EQ(Run("text WrongPanel:VideoBtn/Text\n").at(0)["text"], json("Show\u00a0the\u00a0answer")) << "a button label breaks no line at its spaces";
}

TEST_F(WithoutAdNetworkGame, TheConfirmedAnswerCountsAsTheVideosOnceNextIsPressed) {
    Run(kToTheWrongPanel);
    const std::vector<json> asked = Run("tap-object WrongPanel:VideoBtn\nwait 0.5\nstate\n");
    EXPECT_FALSE(asked[0]["panels"]["SolvePanel"]) << "nothing is given before the player says yes";
    EXPECT_TRUE(Shows("/StandinActivity/AnswerQuestion"));
    EXPECT_EQ(Run("text /StandinActivity/AnswerQuestion/Card/Text\n").at(0)["text"], json("Show the answer to this question?"));
    EXPECT_EQ(asked[0]["analytics"], json::array({json::array({"event", "OpenAnswer", {{"OpenAnswer", "OpenAnswer"}}})}));

    const std::vector<json> given = Run(
        "tap-object /StandinActivity/AnswerQuestion/Card/YesBtn\nwait 0.5\nstate\n"
        "tap-object SolvePanel:NextBtn\nwait 0.5\nstate\n");
    EXPECT_TRUE(given[0]["panels"]["SolvePanel"]);
    EXPECT_FALSE(given[0]["panels"]["WrongPanel"]);
    EXPECT_EQ(given[1]["solved"]["right"], 1) << "counted as right once Next is pressed";
    EXPECT_EQ(given[1]["cursor"]["section"], 2);
    EXPECT_EQ(given[1]["errors"], json::array());
}

TEST_F(WithoutAdNetworkGame, NotNowLeavesThePlayerOnTheQuestion) {
    Run(kToTheWrongPanel);
    const std::vector<json> declined = Run(
        "tap-object WrongPanel:VideoBtn\nwait 0.5\n"
        "tap-object /StandinActivity/AnswerQuestion/Card/NoBtn\nwait 6\nstate\n");
    EXPECT_FALSE(declined[0]["panels"]["SolvePanel"]);
    EXPECT_EQ(declined[0]["solved"]["right"], 0);
    EXPECT_EQ(declined[0]["toasts"], json::array());
    EXPECT_FALSE(Shows("/StandinActivity/AnswerQuestion"));
}

}  // namespace

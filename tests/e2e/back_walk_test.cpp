// The back key through the real game binary and its script driver: every screen and small
// panel is opened and left with back, one step per press, as its own close control would leave
// it, back to the start screen; only there does a press show the quit toast, and a second press
// inside the window quits. Along the way the taps that used to answer nothing say what they do.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/program_run.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const char* kQuitToast = "Press back again to exit";  // the English table's back-key toast
const std::string kStore = "https://play.google.com/store/apps/details?id=com.tolvane.pinpoint";

// One step of the walk: what the player does, then what the driver's `state` must show.
struct Step {
    std::string does;                  // script lines
    std::set<std::string> shown;       // the panels shown (the splash's flag left out)
    std::vector<std::string> toasts;   // toasts since the previous step
    std::vector<json> calls = {};      // Java calls since the previous step that must be among them
};

const std::string kBack = "key back\n";
const std::string kAnswer = "tap-object GamePanel:UI/GameImageMask/GameImage/AnswerBtn\nwait 1.2\n";
const std::string kCases = "ChoiceLevelPanel:Stage Scroll View/Viewport/Content/";

std::vector<Step> Walk() {
    const std::set<std::string> game = {"GamePanel"};
    return {
        {"wait 2.5\n", {"StartGamePanel"}, {}},
        // Unlock-all asks first; back is its no, and its yes opens everything.
        {"tap-object StartGamePanel:bg/OpenBtn\n" + kBack, {"StartGamePanel"}, {}},
        {"tap-object StartGamePanel:bg/OpenBtn\ntap-object StartGamePanel:UnlockPrompt/Card/YesBtn\n", {"StartGamePanel"},
         {"Every chapter and question is open to play now."}},
        {"tap-object StartGamePanel:bg/StartBtn\n", {"GamePanel", "QuestionPanel", "StageStrart"}, {}},
        {kBack, {"GamePanel", "QuestionPanel"}, {}},  // the stage intro, drawn over the question
        {kBack, game, {}},                              // the question; the first-play tutorial stays
        {kBack, game, {}},                              // the tutorial
        {"tap-object GamePanel:UI/HintBtn\n", {"GamePanel", "HintPanel"}, {}},
        {kBack, game, {}},
        {"tap-object GamePanel:UI/LogBtn\n", {"GamePanel", "LogPanel"}, {}},
        {kBack, game, {}},
        {"tap-object GamePanel:UI/ConfigBtn\n", {"GamePanel", "ConfigPanel"}, {}},
        {kBack, game, {}},
        {"tap-object GamePanel:UI/ConfigBtn\ntap-object ConfigPanel:bg/IsConfigBG/ShareBtn\n", game,
         {"Copied to the clipboard"},
         {json::array({"Share", "Pinpoint, a detective picture puzzle\n" + kStore})}},
        {"tap-picture 250 -350\n" + kAnswer, {"GamePanel", "NotPanel"}, {}},
        // The ad frame's close takes the activity's rectangle ad away with the frame.
        {"tap-object NotPanel:Ad/CloseAdBtn\n", {"GamePanel", "NotPanel"}, {},
         {json::array({"CloseBanner600_500_custom"})}},
        {kBack, {"GamePanel", "WrongPanel"}, {}},
        {kBack, game, {}},  // the wrong panel's close: back to the picture
        {"tap-picture 250 -350\n" + kAnswer + kBack + "tap-object WrongPanel:VideoBtn\nframes 2\n", game, {},
         {json::array({"VRewardVideo"})}},
        // The stand-in's video takes the press before the game: it closes early, no reward.
        {kBack + "frames 2\n", game, {"Watch the whole video to see the answer."}},
        {kBack, {"ChoiceLevelPanel"}, {}},  // the game screen's back: to the stage select
        {"tap-object " + kCases + "Stage1/Section1\n", {"ChoiceLevelPanel", "ShowSectionQuestionPanel"}, {}},
        {kBack, {"ChoiceLevelPanel"}, {}},
        {"tap-object " + kCases + "Stage1/Section1\ntap-object ShowSectionQuestionPanel:Question Scroll View/Viewport/Content/Question1\n",
         {"GamePanel", "QuestionPanel", "StageStrart"}, {}},
        {kBack + kBack + "tap-picture -150 75\n" + kAnswer, {"GamePanel", "RigthtPanel"}, {}},
        {kBack, {"GamePanel", "SolvePanel"}, {}},
        {"tap-object SolvePanel:ShareBtn\n", {"GamePanel", "SolvePanel"}, {"Copied to the clipboard"},
         {json::array({"Share", "I solved The Broken Window in Pinpoint\n" + kStore})}},
        {kBack, {"ChoiceLevelPanel"}, {}},  // the result's list button: where the game's back goes
        {"tap-object " + kCases + "Stage1/ContinueBtn\n", {"ChoiceLevelPanel", "SectionPanel"}, {}},
        {kBack, {"ChoiceLevelPanel"}, {}},
        {kBack, {"StartGamePanel"}, {}},
        // Nothing left to close: the quit toast, once, with both bridges in the scene.
        {kBack, {"StartGamePanel"}, {kQuitToast}, {json::array({"makeToast", kQuitToast})}},
    };
}

struct WalkRun {
    int status = -1;
    std::vector<json> states;
};

WalkRun Play(const std::string& script, const fs::path& dir, const std::vector<std::string>& options = {}) {
    fs::path file = dir / "walk.txt";
    std::ofstream(file) << script;
    std::vector<std::string> args = {"--headless", "--system-language", "English", "--script", file.string(), "--save", (dir / "save").string()};
    args.insert(args.end(), options.begin(), options.end());
    const testing_support::ProgramRun program = testing_support::RunPinpoint(args);
    WalkRun run;
    run.status = program.status;
    std::istringstream lines(program.out);
    for (std::string line; std::getline(lines, line);) run.states.push_back(json::parse(line));
    return run;
}

std::set<std::string> Shown(const json& state) {
    std::set<std::string> shown;
    for (auto& [name, on] : state["panels"].items())
        if (on.get<bool>() && name != "StartImage") shown.insert(name);
    return shown;
}

TEST(BackWalk, EveryScreenStepsBackToTheStartScreenThenOneToastAndQuit) {
    fs::path dir = fs::temp_directory_path() / ("pp_back_walk_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
    const std::vector<Step> steps = Walk();
    std::string script;
    for (auto& step : steps) script += step.does + "state\n";
    // The second press inside the window quits: the script ends there (a command after it would
    // be named as never run).
    script += "frames 30\n" + kBack;
    WalkRun run = Play(script, dir);

    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.states.size(), steps.size()) << "the second press on the start screen quits the game";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i) + ": " + steps[i].does);
        const json& state = run.states[i];
        EXPECT_EQ(Shown(state), steps[i].shown);
        EXPECT_EQ(state["toasts"].get<std::vector<std::string>>(), steps[i].toasts);
        for (auto& call : steps[i].calls) {
            bool found = false;
            for (auto& made : state["javaCalls"]) found = found || made == call;
            EXPECT_TRUE(found) << call.dump() << " among " << state["javaCalls"].dump();
        }
        EXPECT_EQ(state["errors"], json::array());
        // Back never reaches the quit rule before the start screen.
        if (i + 1 < steps.size()) {
            for (auto& made : state["javaCalls"]) EXPECT_NE(made, json::array({"makeToast", kQuitToast}));
        }
    }
    fs::remove_all(dir);
}

// On a fresh game the second chapter and the second question are locked: a tap on either says
// what opens it, and nothing opens.
TEST(BackWalk, LockedEntriesSayWhatOpensThem) {
    fs::path dir = fs::temp_directory_path() / ("pp_locked_taps_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
    std::string script = "wait 2.5\ntap-object StartGamePanel:bg/StartBtn\n" + kBack + kBack + kBack + kBack + "state\n" +
                         "tap-object " + kCases + "Stage1/Section2\nstate\n" + "tap-object " + kCases + "Stage1/Section1\n" +
                         "tap-object ShowSectionQuestionPanel:Question Scroll View/Viewport/Content/Question2\nstate\n";
    WalkRun run = Play(script, dir);
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(Shown(run.states[0]), std::set<std::string>{"ChoiceLevelPanel"});
    EXPECT_EQ(Shown(run.states[1]), std::set<std::string>{"ChoiceLevelPanel"});
    EXPECT_EQ(run.states[1]["toasts"], json::array({"Solve the chapter before this one to open it."}));
    EXPECT_EQ(Shown(run.states[2]), (std::set<std::string>{"ChoiceLevelPanel", "ShowSectionQuestionPanel"}));
    EXPECT_EQ(run.states[2]["toasts"], json::array({"Solve the question before this one to open it."}));
    EXPECT_EQ(run.states[2]["cursor"]["section"], 1);
    fs::remove_all(dir);
}

// A fourth case is locked whatever the progress: a tap on its cover says so.
TEST(BackWalk, ALockedCaseCoverSaysWhatOpensIt) {
    fs::path dir = fs::temp_directory_path() / ("pp_locked_case_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
    fs::create_directories(dir / "data/Resources/Json/StageNum");
    json index = json::parse(std::ifstream(std::string(PINPOINT_TEST_DIR) + "/../data/Resources/Json/StageNum/StageConfig.json"));
    json fourth = index["stage"][0];
    fourth["stageId"] = 4;
    index["stage"].push_back(fourth);
    index["stageNum"] = 4;
    std::ofstream(dir / "data/Resources/Json/StageNum/StageConfig.json") << index.dump();
    // The fourth case lies below the screen: the list is scrolled up to it first.
    const std::string scroll = "drag 320 1000 320 100 20\n";
    std::string script = "wait 2.5\ntap-object StartGamePanel:bg/StartBtn\n" + kBack + kBack + kBack + kBack + scroll +
                         scroll + scroll + "wait 1\ntap-object " + kCases + "Stage4/StageTitle\nstate\n";
    WalkRun run = Play(script, dir, {"--data", (dir / "data").string()});
    ASSERT_EQ(run.states.size(), 1u);
    EXPECT_EQ(Shown(run.states[0]), std::set<std::string>{"ChoiceLevelPanel"});
    EXPECT_EQ(run.states[0]["toasts"], json::array({"This case opens with a coming update."}));
    fs::remove_all(dir);
}

}  // namespace

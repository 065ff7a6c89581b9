// The shipped demo played by the real game binary from launch to the end panel, in two runs on
// one save folder: tests/e2e/demo_part1.txt stops in the middle of case 2, demo_part2.txt starts
// again where the first run saved, switches the language and plays to the end.
// tools/e2e/make_demo_script.py writes both scripts and demo_expect.json, the checkpoint that
// each `state`, `dump` and `text` line of a run must meet, in output order. The same tool writes
// one playthrough per language (demo_cn.txt ... demo_ru.txt), read in that language alone, and
// the next launch after it (demo_languages.json holds their checkpoints).

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/content_folder.h"
#include "support/program_run.h"

namespace {

using nlohmann::json;

const std::string kDir = std::string(PINPOINT_TEST_DIR) + "/e2e/";

json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return json::parse(in);
}

struct Run {
    int status = -1;            // exit status; -1 when it ended by a signal
    std::vector<json> lines;    // standard output, one JSON object a line
    std::string diagnostics;    // standard error
};

// `pinpoint --headless` on a script over the shipped content, saving into `save`.
// `activity`: the driver's own (the stand-in) when empty.
Run Play(const std::string& script, const std::filesystem::path& save, const std::string& system = "English",
         const std::string& activity = "") {
    std::vector<std::string> args = {"--headless", "--system-language", system, "--script", kDir + script, "--save", save.string()};
    if (!activity.empty()) args.insert(args.end(), {"--activity", activity});
    const testing_support::ProgramRun program = testing_support::RunPinpoint(args);
    Run run;
    run.status = program.status;
    std::istringstream lines(program.out);
    for (std::string line; std::getline(lines, line);) run.lines.push_back(json::parse(line));
    run.diagnostics = program.err;
    return run;
}

// The node at `path` ("Stage1/Section2") below a dumped node; null when there is none.
const json* Below(const json& node, const std::string& path) {
    const json* at = &node;
    std::istringstream parts(path);
    for (std::string name; std::getline(parts, name, '/');) {
        const json* found = nullptr;
        for (const json& child : (*at)["children"])
            if (child["name"] == name) found = &child;
        if (!found) return nullptr;
        at = found;
    }
    return at;
}

std::vector<int> Position(const json& cursor) { return {cursor["json"], cursor["stage"], cursor["section"]}; }

std::vector<std::string> ShownPanels(const json& state) {
    std::vector<std::string> shown;
    for (const auto& [name, isShow] : state["panels"].items())
        if (isShow.get<bool>() && name != "StartImage") shown.push_back(name);  // the splash stays shown, faded out
    std::sort(shown.begin(), shown.end());
    return shown;
}

void CheckState(const json& got, const json& want) {
    EXPECT_EQ(ShownPanels(got), want["shown"].get<std::vector<std::string>>());
    EXPECT_EQ(Position(got["cursor"]), want["cursor"].get<std::vector<int>>()) << "cursor";
    EXPECT_EQ(Position(got["max"]), want["max"].get<std::vector<int>>()) << "max";
    EXPECT_EQ(got["solved"], want["solved"]);
    EXPECT_EQ(got["errors"], json::array());
    // Fields that a checkpoint names only where they matter.
    auto optional = [&want](const char* key, const json& value) {
        if (want.contains(key)) {
            EXPECT_EQ(value, want[key]) << key;
        }
    };
    optional("language", got["language"]);
    optional("table", got["table"]);
    optional("redPoint", got["picture"]["redPoint"]);
    optional("over", got["prefs"].value("Over", json(0)));
    optional("splash", got["panels"]["StartImage"]);
    if (want.contains("javaCall")) {  // a call through the Java bridge since the previous state
        const json& calls = got["javaCalls"];
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const json& c) { return c[0] == want["javaCall"]; }))
            << calls.dump();
    }
    const json prefs = want.value("prefs", json::object());
    for (const auto& [key, value] : prefs.items()) EXPECT_EQ(got["prefs"][key], value) << key;
}

// The lock cover (or solved mark) of each entry named in `marks`, against the expected flag.
void CheckMarks(const json& got, const json& marks, const char* mark) {
    for (const auto& [entry, expected] : marks.items()) {
        const json* shown = Below(got, entry + "/" + mark);
        ASSERT_NE(shown, nullptr) << entry;
        EXPECT_EQ((*shown)["active"], expected) << entry << " " << mark;
    }
}

void CheckDump(const json& got, const json& want) {
    if (want.contains("active")) {
        EXPECT_EQ(got["active"], want["active"]);
    }
    if (want.contains("text")) {
        EXPECT_EQ(got.value("text", ""), want["text"]);
    }
    if (want.contains("texts")) {  // the texts of the active children, in order
        std::vector<std::string> texts;
        for (const json& child : got["children"])
            if (child["active"].get<bool>()) texts.push_back(child.value("text", ""));
        EXPECT_EQ(texts, want["texts"].get<std::vector<std::string>>());
    }
    if (want.contains("locks")) CheckMarks(got, want["locks"], "LockImage");
    if (want.contains("below")) {  // parts below the dumped node: shown or not, and their texts
        for (const auto& [path, part] : want["below"].items()) {
            const json* shown = Below(got, path);
            ASSERT_NE(shown, nullptr) << path;
            if (part.contains("active")) {
                EXPECT_EQ((*shown)["active"], part["active"]) << path;
            }
            if (part.contains("text")) {
                EXPECT_EQ(shown->value("text", ""), part["text"]) << path;
            }
        }
    }
    if (want.contains("entries")) {  // the stage entries a case entry shows: one per stage of the case
        for (const auto& [entry, stages] : want["entries"].items()) {
            const json* shown = Below(got, entry);
            ASSERT_NE(shown, nullptr) << entry;
            int active = 0;
            for (const json& child : (*shown)["children"])
                active += child["name"].get<std::string>().rfind("Section", 0) == 0 && child["active"].get<bool>();
            EXPECT_EQ(active, stages.get<int>()) << entry;
        }
    }
    if (want.contains("solved")) CheckMarks(got, want["solved"], "PrefectImage");
}

// Every output line of `run` against its checkpoint.
void CheckRun(const Run& run, const json& checks) {
    EXPECT_EQ(run.status, 0) << run.diagnostics;
    ASSERT_EQ(run.lines.size(), checks.size()) << run.diagnostics;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const json &want = checks[i], &got = run.lines[i];
        SCOPED_TRACE("checkpoint " + std::to_string(i) + ": " + want["name"].get<std::string>());
        if (want["line"] == "state") {
            ASSERT_TRUE(got.contains("panels")) << got.dump();
            CheckState(got, want);
        } else if (want["line"] == "dump") {
            ASSERT_TRUE(got.contains("children")) << got.dump();
            CheckDump(got, want);
        } else {
            EXPECT_EQ(got, json({{"text", want["text"]}}));
        }
    }
}

TEST(DemoPlaythrough, PlaysTheShippedCasesToTheEndAcrossARestartAndALanguageSwitch) {
    const json expect = ReadJson(kDir + "demo_expect.json");
    testing_support::ContentFolder folder;  // only a fresh temporary folder: the content is the shipped one
    SCOPED_TRACE("the scripts and checkpoints come from tools/e2e/make_demo_script.py: rerun it after changing the level files");
    const auto save = folder.saveDir();

    {
        SCOPED_TRACE("part 1: first launch to the middle of case 2");
        CheckRun(Play("demo_part1.txt", save), expect["part1"]);
    }
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE("part 2: second launch on the same save folder to the end panel");
        CheckRun(Play("demo_part2.txt", save), expect["part2"]);
    }
}

// Each language from the splash to the end panel, then the next launch on the same save folder.
class LanguagePlaythrough : public ::testing::TestWithParam<const char*> {};

TEST_P(LanguagePlaythrough, PlaysEveryCaseInOneLanguageAndTheNextLaunchKeepsIt) {
    const json runs = ReadJson(kDir + "demo_languages.json")[GetParam()];
    ASSERT_EQ(runs.size(), 2u);
    testing_support::ContentFolder folder;
    SCOPED_TRACE("the scripts and checkpoints come from tools/e2e/make_demo_script.py: rerun it after changing the level files");
    for (const json& run : runs) {
        SCOPED_TRACE(run["script"].get<std::string>() + " with the system language " + run["system"].get<std::string>());
        CheckRun(Play(run["script"], folder.saveDir(), run["system"], run.value("activity", "")), run["checks"]);
        if (HasFatalFailure()) return;
    }
    int answers = 0;
    for (const json& check : runs[0]["checks"]) answers += check["name"] == "answer text";
    const json expect = ReadJson(kDir + "demo_expect.json");
    EXPECT_EQ(answers, expect["questions"].get<int>()) << "every question is read in this language";
}

// Each language run chooses its language in the settings panel, reaches the end panel, and the
// next launch on another system language still reads that language's table from the store.
TEST_P(LanguagePlaythrough, CheckpointsCoverTheChoiceTheEndAndTheNextLaunch) {
    const json runs = ReadJson(kDir + "demo_languages.json")[GetParam()];
    ASSERT_EQ(runs.size(), 2u);
    const json& play = runs[0]["checks"];
    auto named = [](const json& checks, const std::string& name) {
        return std::find_if(checks.begin(), checks.end(), [&](const json& c) { return c["name"] == name; });
    };
    for (const char* step : {"settings", "splash after the reload", "reloaded", "end"})
        EXPECT_NE(named(play, step), play.end()) << step;
    for (const char* panel : {"question text", "hint text", "log texts", "answer text"})
        EXPECT_NE(named(play, panel), play.end()) << panel;
    const auto reloaded = named(play, "reloaded");
    ASSERT_NE(reloaded, play.end());
    const json table = (*reloaded)["table"];
    EXPECT_EQ((*reloaded)["prefs"]["Language"], table) << "the choice is stored";
    EXPECT_EQ(play.back()["name"], "end") << "the run ends on the end panel";
    EXPECT_EQ(play.back()["shown"], json({"GamePanel", "WaitPanel"}));

    const json& next = runs[1];
    EXPECT_NE(next["system"], runs[0]["system"]) << "the next launch has another system language";
    ASSERT_FALSE(next["checks"].empty());
    EXPECT_EQ(next["checks"][0]["table"], table) << "the next launch keeps the chosen language";
    EXPECT_EQ(next["checks"][0]["prefs"]["Language"], table);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguagePlaythrough, ::testing::Values("cn", "en", "ja", "ru"));

// The checkpoints cover what the playthrough promises, so a regenerated script cannot quietly
// drop a part of it.
TEST(DemoPlaythrough, CheckpointsCoverEveryQuestionAndEveryRoute) {
    const json expect = ReadJson(kDir + "demo_expect.json");
    int answers = 0;
    std::vector<std::string> names;
    for (const char* part : {"part1", "part2"})
        for (const json& check : expect[part]) {
            names.push_back(check["name"]);
            if (check["name"] == "answer text") ++answers;
        }
    auto has = [&](const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); };
    EXPECT_EQ(answers, expect["questions"].get<int>()) << "every question's answer is shown once";
    for (const char* route : {"wrong spot", "wrong panel", "retry", "after the video", "stage select", "locks",
                              "locked entry", "question list", "second launch: start screen", "reloaded", "end"})
        EXPECT_TRUE(has(route)) << route;
    EXPECT_EQ(expect["part2"][0]["cursor"], expect["part1"].back()["cursor"]) << "the second run resumes where the first stopped";
    const std::string all = std::to_string(expect["questions"].get<int>());
    EXPECT_EQ(expect["part2"].back()["text"], all + "/" + all) << "the stage select counts every question solved";
}

}  // namespace

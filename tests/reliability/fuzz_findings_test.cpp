// What the fuzz targets found, kept as cases of the regular suite: broken content and script
// lines are reported, never a crash, and every report can still be shown by the driver.
// The inputs are also seeds in fuzz/corpus/.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/headless/script_driver.h"
#include "content/game_data_manager.h"
#include "core/game_fixture.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "engine/load_context.h"

namespace {

using nlohmann::json;

// The driver's `state` line, read back; it must print whatever the game logged.
json StateLine(app::Session& session) {
    std::ostringstream out;
    app::ScriptDriver driver(session, out);
    EXPECT_NO_THROW(driver.RunLine("state"));
    return json::parse(out.str().empty() ? "null" : out.str());
}

bool AnyContains(const json& lines, const std::string& part) {
    if (!lines.is_array()) return false;
    for (auto& l : lines)
        if (l.get<std::string>().find(part) != std::string::npos) return true;
    return false;
}

// `head`, then arrays nested `depth` deep, then `tail`: printing or walking such a tree recursed
// once a level, past the end of the stack.
std::string Nested(const std::string& head, int depth, const std::string& tail) {
    return head + std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']') + tail;
}

class BrokenLevelFiles : public core_probe::GameTest {};

// A value of the wrong kind is quoted, cut to 40 bytes; the cut fell inside a Chinese character.
// A file in another encoding (GBK here) is quoted by the JSON parser byte for byte.
TEST_F(BrokenLevelFiles, AreReportedInLinesTheDriverCanPrint) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"long Chinese value of the wrong kind", R"({"stage": [{"stageId": 1, "stageName": ["一二三四五六七八九十一二三四五六七八九十"]}]})",
         R"(Json/Case/Case2: /stage/0/stageName: expected a string, found ["一二三四五六七八九十一...)"},
        {"GBK bytes", "{\"stage\": [{\"stageId\": 1, \"stageName\": \"\xb5\xda\xd2\xbb\xd5\xc2\"}]}", "Json/Case/Case2: line 1, column "},
        {"UTF-8 cut short", "{\"stage\": [{\"stageName\": \"\xe6\x89,\"}]}", "Json/Case/Case2: line 1, column "},
        {"number past a double", R"({"stage": [{"stageId": 1e999}]})", "Json/Case/Case2: "},
        {"nested a hundred thousand deep", Nested(R"({"stage": [{"stageName": )", 100000, "}]}"),
         "Json/Case/Case2: line 1, column 535: nested deeper than 512 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core_probe::WriteCases(folder, {1, 1, 1});
        folder.Write("Resources/Json/Case/Case2.json", c.text);
        Errors();
        Launch();
        json state = StateLine(*session);
        ASSERT_TRUE(state.is_object());
        EXPECT_TRUE(AnyContains(state["errors"], c.expected)) << state["errors"].dump();
        EXPECT_GE(Manager().jsonDataList.size(), 2u) << "the other cases still load";
    }
}

// What `pinpoint --headless` says and how it ends on a one-line script, over `folder`'s content.
struct HeadlessRun {
    int status = -1;  // exit status; -1 when it ended by a signal
    std::string output;
};
HeadlessRun Headless(testing_support::ContentFolder& folder, const std::string& script) {
    folder.Write("script.txt", script + "\n");
    const auto root = folder.root().string();
    const std::string command = std::string("'") + PINPOINT_BINARY + "' --headless --data '" + root + "' --save '" + root +
                                "/save' --script '" + root + "/script.txt' 2>&1";
    HeadlessRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Both escaped the loader as other exceptions, which ended the driver by std::terminate.
TEST(BrokenSceneFiles, StopTheDriverWithASceneErrorNamingTheFile) {
    struct Case {
        std::string scene;
        const char* place;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "position": [1e999, 0, 0]}]})", "Main.json: ", "number overflow"},
        {R"({"objects": [{"name": "A", "children": [{"template": "Prefab/Broken"}]}]})", "Main.json: /objects/0/children/0/template: ",
         "Broken.json: line 1, column "},
        {Nested(R"({"objects": [{"name": )", 100000, "}]}"), "Main.json: line 1, column 532: ", "nested deeper than 512 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene.substr(0, 80));
        testing_support::ContentFolder folder;
        folder.Write("Scenes/Main.json", c.scene);
        folder.Write("Resources/Prefab/Broken.json", R"({"name": "Broken", "components": [)");
        HeadlessRun run = Headless(folder, "quit");
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(c.place), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
    }
}

// `wait 1e30` turned a huge frame count into an int (undefined behaviour); a wait of days ran
// for hours. Waits longer than the driver's frame limit are refused like such frame counts.
TEST(ScriptWaits, BeyondTheFrameLimitAreRefused) {
    testing_support::ContentFolder folder;
    folder.Write("Scenes/Main.json", R"({"objects": [{"name": "A"}]})");
    auto s = folder.Open();
    s->Start();
    std::ostringstream out;
    app::ScriptDriver driver(*s, out);
    for (const char* line : {"wait 1e30", "wait 3.4e38", "wait 1000000", "frames 10000001"}) {
        SCOPED_TRACE(line);
        EXPECT_THROW(driver.RunLine(line), app::ScriptError);
        EXPECT_EQ(s->engine().frameCount(), 0);
    }
    driver.RunLine("wait 2");
    EXPECT_EQ(s->engine().frameCount(), 120);
}

}  // namespace

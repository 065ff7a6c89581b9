/*
 * Runs a driver script against a game session without a window and turns the outcome into an exit
 * status. The script's source is checked first, so a bad path returns 2 before a save folder is
 * made or a session built. The command line then becomes session options, which the options hook
 * may change before the Session is constructed. Instruments attach before Start, the started hook
 * runs after it, and a ScriptDriver then feeds the script to the running session.
 */
#include "app/headless/headless_run.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/headless/driver_instruments.h"
#include "app/headless/script_driver.h"
#include "app/loop/session.h"
#include "engine/load_context.h"
#include "base/content_limits.h"

namespace app {

// mkdtemp creates the folder and writes its name over the six X's in place, so `pattern` holds the
// real path afterwards. A failure leaves RunHeadless as an exception, since the call stands before
// its try block.
static std::filesystem::path FreshTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pinpoint-save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary save folder");
    return pattern;
}

int RunHeadless(const CommandLine& c, const ShellHooks& hooks) {
    std::ifstream file;
    std::istream* script = &std::cin;
    if (c.script != "-") {
        std::error_code ec;
        if (std::filesystem::is_directory(c.script, ec)) {  // opens, and reads as an empty script
            std::fprintf(stderr, "pinpoint: the script \"%s\" is a folder, not a file\n", c.script.c_str());
            return 2;
        }
        // A script is read line by line: a file of gigabytes without a line feed would be one line.
        if (const auto bytes = std::filesystem::file_size(c.script, ec); !ec && bytes > platform::limits::kScript.bytes) {
            std::fprintf(stderr, "pinpoint: the script \"%s\" is %ju bytes, past the %ju bytes %s may have\n", c.script.c_str(), std::uintmax_t(bytes),
                         platform::limits::kScript.bytes, platform::limits::kScript.kind);
            return 2;
        }
        file.open(c.script);
        if (!file) {
            std::fprintf(stderr, "pinpoint: cannot read the script \"%s\"\n", c.script.c_str());
            return 2;
        }
        script = &file;
    }
    SessionOptions o;
    if (c.data) o.contentRoots.push_back(*c.data);
    o.contentRoots.push_back(ShippedData());
    bool temporary = !c.save;
    o.saveDir = c.save ? *c.save : FreshTemporaryFolder();
    o.width = c.width;
    o.height = c.height;
    if (c.seed) o.seed = *c.seed;
    o.systemLanguage = c.systemLanguage;
    o.debugKeys = c.debugKeys;
    // The driver keeps the stand-in, placeholder ads and all, so that its scripts see the ad calls.
    const ActivityChoice activity = ChooseActivity(c, CommandLine::Activity::Standin);
    o.activity = activity.activity;
    o.adNetwork = activity.adNetwork;
    const std::filesystem::path saveDir = o.saveDir;  // the hooks may keep the store in memory instead
    if (hooks.options) hooks.options(o);
    int status = 0;
    {
        Session session(o);
        // Declared after the session, so it is destroyed before the session it is hooked into.
        std::unique_ptr<DriverInstruments> instruments = AttachInstruments(session, c.reportFirstFrame);
        try {
            session.Start();
            if (hooks.started) hooks.started(session);
            ScriptDriver driver(session, std::cout);
            if (instruments) driver.SetScreenshotWriter(instruments->screenshots());
            if (hooks.commands) driver.SetMoreCommands(hooks.commands);
            driver.Run(*script, c.script == "-" ? "stdin" : c.script);
            // Reached only when the whole script ran without an exception: a script or scene error
            // gives 2 and skips Finish, while 1 means a probe's file was not written.
            if (instruments && !instruments->Finish()) status = 1;
        } catch (const ScriptError& e) {
            std::fprintf(stderr, "pinpoint: %s\n", e.what());
            status = 2;
        } catch (const engine::SceneError& e) {
            std::fprintf(stderr, "pinpoint: %s\n", e.what());
            status = 2;
        }
    }
    // The block above has ended, so the session is gone before its folder is removed. A folder
    // given with --save is kept.
    if (temporary) {
        std::error_code ec;
        std::filesystem::remove_all(saveDir, ec);
    }
    return status;
}

}  // namespace app

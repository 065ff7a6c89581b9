#pragma once
// The headless script driver: one command a line, run against a Session. `text`, `dump` and
// `state` print one JSON object a line to `out`; a bad line stops the run with a message
// naming it (exit status 2).
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

class Session;

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptDriver {
public:
    ScriptDriver(Session& session, std::ostream& out) : session_(session), out_(out) {}

    // Runs the whole script; throws ScriptError("name:line: message") on a bad line.
    void Run(std::istream& script, const std::string& scriptName);
    // One line; false after `quit`.
    bool RunLine(const std::string& line);

    // Optional: how screenshots are written (set by the app when a renderer is built in).
    void SetScreenshotWriter(bool (*writer)(Session&, const std::string& file)) { screenshot_ = writer; }
    // Optional: commands of a mode of its own (the author's), asked about a line no command of
    // the driver takes; true when taken.
    using MoreCommands = std::function<bool(const std::vector<std::string>& words, std::ostream& out)>;
    void SetMoreCommands(MoreCommands more) { more_ = std::move(more); }

private:
    Session& session_;
    std::ostream& out_;
    bool (*screenshot_)(Session&, const std::string&) = nullptr;
    MoreCommands more_;
};

}  // namespace app

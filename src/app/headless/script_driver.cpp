#include "app/headless/script_driver.h"

#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/loop/session.h"
#include "app/headless/state_report.h"
#include "engine/game_object.h"
#include "engine/inspector.h"
#include "engine/widgets/text.h"
#include "base/content_limits.h"

namespace app {

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Read in double precision: a tiny time such as 1e-40 is a number (it waits one frame), not an
// error, while one past what a float holds is named as out of range.
float Number(const std::string& word) {
    double v = 0;
    try {
        std::size_t used = 0;
        v = std::stod(word, &used);
        if (used != word.size()) throw std::invalid_argument(word);
    } catch (const std::out_of_range&) {
        v = HUGE_VAL;
    } catch (const std::exception&) {
        throw ScriptError("not a number: \"" + word + "\"");
    }
    if (!std::isfinite(v) || std::fabs(v) > 3.0e38) throw ScriptError("a number out of range: \"" + word + "\"");
    return float(v);
}

// More frames than one command may run (about 46 hours of game time): a slip, not a plan.
constexpr double kMaxFrames = 1e7;

// A whole number from 0 to kMaxFrames; `what` names it in the error ("a frame count").
int Whole(const std::string& word, const char* what = "a frame count") {
    float v = Number(word);
    if (v < 0 || v != std::floor(v) || v > kMaxFrames) throw ScriptError(std::string("not ") + what + ": \"" + word + "\"");
    return int(v);
}
int Count(const std::string& word) { return Whole(word); }

void Expect(const std::vector<std::string>& w, std::size_t n, const char* usage) {
    if (w.size() != n) throw ScriptError(std::string("usage: ") + usage);
}

// One output line; text that is not valid UTF-8 (a label from a file saved in another encoding)
// is printed with replacement characters instead of ending the run.
std::string Line(const nlohmann::ordered_json& j) { return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace); }

// A target is the rest of the line after its command: panel child paths may hold spaces
// ("ChoiceLevelPanel:Stage Scroll View/Viewport/Content").
std::string TargetOf(const std::string& line, const std::string& command, const char* usage) {
    std::size_t at = line.find(command) + command.size();
    std::size_t begin = line.find_first_not_of(" \t", at);
    if (begin == std::string::npos) throw ScriptError(std::string("usage: ") + usage);
    std::size_t end = line.find_last_not_of(" \t");
    return line.substr(begin, end - begin + 1);
}

// Reads a script a line at a time and counts what it read: the size limit of a driver script
// holds for every source (a file, a pipe that never ends, /dev/zero), not only for the files
// whose size is known before they are read.
class ScriptLines {
public:
    ScriptLines(std::istream& in, const std::string& name) : in_(*in.rdbuf()), name_(name) {}

    // The next line without its line feed; false at the end of the script.
    bool Next(std::string& line) {
        line.clear();
        bool any = false;
        for (int c = in_.sbumpc(); c != std::char_traits<char>::eof(); c = in_.sbumpc()) {
            any = true;
            if (++read_ > platform::limits::kScript.bytes)
                throw ScriptError(name_ + ":" + std::to_string(number_ + 1) + ": the script goes on past the " +
                                  std::to_string(platform::limits::kScript.bytes) + " bytes " + platform::limits::kScript.kind + " may have");
            if (c == '\n') break;
            line.push_back(char(c));
        }
        if (any) ++number_;
        return any;
    }
    int number() const { return number_; }

private:
    std::streambuf& in_;
    const std::string& name_;
    std::uintmax_t read_ = 0;
    int number_ = 0;
};

}  // namespace

engine::GameObject* ResolveTarget(Session& session, const std::string& target) {
    engine::Engine& e = session.engine();
    engine::GameObject* o = nullptr;
    if (!target.empty() && target[0] == '/') {
        o = e.scene().FindByPath(target);
    } else {
        auto colon = target.find(':');
        std::string name = target.substr(0, colon);
        o = engine::Inspector::ResolveTarget(e, name);
        if (o && colon != std::string::npos) o = o->Find(target.substr(colon + 1));
    }
    if (!o && e.frameCount() == 0)
        throw ScriptError("unknown target \"" + target + "\": before the first frame no panel has registered yet (run frames 1 first)");
    if (!o) throw ScriptError("unknown target \"" + target + "\"");
    return o;
}

bool ScriptDriver::RunLine(const std::string& raw) {
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto w = Words(line);
    if (w.empty() || w[0][0] == '#') return true;
    const std::string& cmd = w[0];
    Session& s = session_;
    if (cmd == "frames") {
        Expect(w, 2, "frames N");
        s.Frames(Count(w[1]));
    } else if (cmd == "wait") {
        Expect(w, 2, "wait SECONDS");
        float secs = Number(w[1]);
        if (secs < 0) throw ScriptError("wait needs a time of 0 or more");
        if (secs / Session::kFrame > kMaxFrames) throw ScriptError("not a time to wait: \"" + w[1] + "\"");
        s.Wait(secs);
    } else if (cmd == "tap") {
        Expect(w, 3, "tap X Y");
        s.Tap(Number(w[1]), Number(w[2]));
    } else if (cmd == "tap-object") {
        engine::Vec2 c = s.ScreenCentre(*ResolveTarget(s, TargetOf(line, cmd, "tap-object TARGET")));
        s.Tap(c.x, c.y);
    } else if (cmd == "tap-picture") {
        Expect(w, 3, "tap-picture X Y");
        engine::Vec2 at = PictureToScreen(s, Number(w[1]), Number(w[2]));
        s.Tap(at.x, at.y);
    } else if (cmd == "down" || cmd == "move" || cmd == "up") {
        Expect(w, 4, "down|move|up ID X Y");
        int id = Whole(w[1], "a finger id");
        float x = Number(w[2]), y = Number(w[3]);
        if (cmd == "down") s.Down(id, x, y);
        if (cmd == "move") s.Move(id, x, y);
        if (cmd == "up") s.Up(id, x, y);
    } else if (cmd == "drag") {
        Expect(w, 6, "drag X1 Y1 X2 Y2 N");
        s.Drag(Number(w[1]), Number(w[2]), Number(w[3]), Number(w[4]), std::max(1, Count(w[5])));
    } else if (cmd == "pinch") {
        Expect(w, 6, "pinch CX CY D0 D1 N");
        s.Pinch(Number(w[1]), Number(w[2]), Number(w[3]), Number(w[4]), std::max(1, Count(w[5])));
    } else if (cmd == "key") {
        Expect(w, 2, "key NAME");
        s.Key(w[1]);
    } else if (cmd == "reward") {
        Expect(w, 1, "reward");
        Reward(s);
    } else if (cmd == "text") {
        std::string target = TargetOf(line, cmd, "text TARGET");
        auto* t = ResolveTarget(s, target)->GetComponent<engine::Text>();
        if (!t) throw ScriptError("target \"" + target + "\" has no text");
        out_ << Line(nlohmann::ordered_json{{"text", t->text()}}) << std::endl;
    } else if (cmd == "dump") {
        out_ << Line(w.size() >= 2 ? DumpObject(s, *ResolveTarget(s, TargetOf(line, cmd, "dump [TARGET]"))) : DumpScene(s)) << std::endl;
    } else if (cmd == "state") {
        Expect(w, 1, "state");
        out_ << Line(StateReport(s)) << std::endl;
    } else if (cmd == "screenshot") {
        Expect(w, 2, "screenshot FILE");
        if (!screenshot_) throw ScriptError("screenshots are not built in");
        if (!screenshot_(s, w[1])) throw ScriptError("cannot write \"" + w[1] + "\"");
    } else if (cmd == "quit") {
        Expect(w, 1, "quit");
        return false;
    } else if (!more_ || !more_(w, out_)) {
        throw ScriptError("unknown command " + Line(cmd));
    }
    return !s.quit();
}

void ScriptDriver::Run(std::istream& script, const std::string& scriptName) {
    ScriptLines lines(script, scriptName);
    std::string line;
    while (lines.Next(line)) {
        const int number = lines.number();
        if (number == 1 && line.starts_with("\xef\xbb\xbf")) line.erase(0, 3);  // an editor's byte-order mark
        try {
            const bool more = RunLine(line);
            // What `text`, `dump` and `state` print is the run's result: lost output (a full disk,
            // a closed pipe) is no success.
            if (!out_) throw ScriptError("cannot write the output");
            if (more) continue;
        } catch (const ScriptError& e) {
            throw ScriptError(scriptName + ":" + std::to_string(number) + ": " + e.what());
        }
        // Stopped by `quit` or by the game quitting: commands still to come are not run, and
        // when the game quit, that is no end of the script.
        if (!session_.quit()) return;
        for (std::string rest; lines.Next(rest);)
            if (auto w = Words(rest); !w.empty() && w[0][0] != '#')
                throw ScriptError(scriptName + ":" + std::to_string(number) + ": the game quit here; the commands after it were not run");
        return;
    }
}

}  // namespace app

/*
 * Turns the program's arguments into a CommandLine and settles the defaults that depend on the
 * shell or the environment. ParseCommandLine reads the arguments once from left to right, then
 * checks what can be judged only when all are known. Bad input is reported as
 * std::invalid_argument with a message fit for the user. ChooseActivity and UserSaveFolder are
 * separate steps for the caller, since the default activity differs between shells and a save
 * folder may have been given.
 */
#include "app/loop/command_line.h"

#include <cstdlib>
#include <stdexcept>

namespace app {

// One string literal joined from adjacent pieces. Nothing ties it to the parser, so a new option
// or a changed default has to be entered here by hand as well.
const char* Usage() {
    return "usage: pinpoint [options]                      play in a window\n"
           "       pinpoint --headless --script FILE [options]  run a driver script (FILE - reads standard input)\n"
           "       pinpoint validate DIR                    check a content folder\n"
           "       pinpoint author DIR [--check [--sheets OUT]] [--script FILE]\n"
           "                                                place the answers of a content folder on its pictures\n"
           "                                                (--check: a contact sheet per stage and the overlaps;\n"
           "                                                --script: headless, driven by a driver script)\n"
           "options:\n"
           "  --data DIR                a content folder laid over the shipped data\n"
           "  --save DIR                folder of the settings store (window: the player's own,\n"
           "                            $XDG_DATA_HOME/pinpoint or ~/.local/share/pinpoint; headless: a fresh one)\n"
           "  --size WxH                screen size in pixels (default 640x1136)\n"
           "  --system-language L       Chinese, ChineseSimplified, ChineseTraditional, English, Japanese, Russian, ...\n"
           "  --seed N                  seed of the random numbers\n"
           "  --debug-keys              the key D deletes every saved key\n"
           "  --activity noads|standin|none\n"
           "                            noads: no ads, the answer after a confirmation (the window's default);\n"
           "                            standin: the stand-in of the phone's ad activity with placeholder ads\n"
           "                            (the driver's default); none: no Java activity at all\n"
           "  --fullscreen              windowed game: full screen\n"
           "  --force-redraw            windowed game: draw every frame at 60 Hz, never rest while idle\n"
           "                            (also PINPOINT_FORCE_REDRAW=1)\n"
           "  --report-first-frame      print on standard error when the first frame is presented\n"
           "                            (window or screenshot), with the time since the process started\n"
           "  --exit-after S            windowed game: close the window after S seconds\n";
}

// Splits at the first x and demands that both numbers use up their part. For "640x1136" the x is
// at 3, so `a` must be 3 and `b` must be 8 - 3 - 1 = 4; "640x1136px" stops at 4 of 6 characters
// and is refused. Each side must lie from 16 to 16384.
static std::pair<int, int> ParseSize(const std::string& s) {
    auto x = s.find('x');
    try {
        if (x == std::string::npos) throw std::invalid_argument("");
        std::size_t a = 0, b = 0;
        int w = std::stoi(s.substr(0, x), &a), h = std::stoi(s.substr(x + 1), &b);
        if (a != x || b != s.size() - x - 1 || w < 16 || h < 16 || w > 16384 || h > 16384) throw std::invalid_argument("");
        return {w, h};
    } catch (const std::exception&) {
        // Text that is no number, a number too big for an int and the throws above all end here,
        // so the user sees one message that quotes the whole argument.
        throw std::invalid_argument("--size wants WIDTHxHEIGHT in pixels, such as 640x1136, not \"" + s + "\"");
    }
}

// When an option is repeated, the later value replaces the earlier one.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine c;
    // Moves the caller's index onto the value, so the loop does not read it as an option of its
    // own. The value is taken as it stands, even with a leading dash, which is what lets "--script
    // -" mean standard input. The error is thrown before the index moves and so names the option.
    auto value = [&](std::size_t& i) -> const std::string& {
        if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
        return args[++i];
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") c.mode = CommandLine::Mode::Help;
        else if (a == "--headless") c.mode = CommandLine::Mode::Headless;
        else if (a == "--script") c.script = value(i);
        else if (a == "--data") c.data = value(i);
        else if (a == "--save") c.save = value(i);
        else if (a == "--size") {
            auto [w, h] = ParseSize(value(i));
            c.width = w, c.height = h, c.sizeGiven = true;
        } else if (a == "--system-language") c.systemLanguage = value(i);
        else if (a == "--seed") {
            const std::string& v = value(i);
            try {
                std::size_t used = 0;
                unsigned long n = std::stoul(v, &used);
                // stoul stops quietly at the first character it cannot use: "12ab" reads 2 of 4
                // characters and is refused here. The upper bound keeps the cast to unsigned from
                // cutting off bits where unsigned long is wider, so 4294967295 passes and
                // 4294967296 does not.
                if (used != v.size() || n > 0xffffffffUL) throw std::invalid_argument("");
                c.seed = unsigned(n);
            } catch (const std::exception&) {
                throw std::invalid_argument("--seed wants a whole number, not \"" + v + "\"");
            }
        } else if (a == "--debug-keys") c.debugKeys = true;
        else if (a == "--activity") {
            const std::string& v = value(i);
            if (v == "standin") c.activity = CommandLine::Activity::Standin;
            else if (v == "noads") c.activity = CommandLine::Activity::NoAds;
            else if (v == "none") c.activity = CommandLine::Activity::None;
            else throw std::invalid_argument("--activity is noads, standin or none, not \"" + v + "\"");
        } else if (a == "--fullscreen") c.fullscreen = true;
        else if (a == "--force-redraw") c.forceRedraw = true;
        else if (a == "--report-first-frame") c.reportFirstFrame = true;
        else if (a == "--exit-after") {
            const std::string& v = value(i);
            try {
                std::size_t used = 0;
                c.exitAfter = std::stod(v, &used);
                // Written as !(x > 0) so that "nan", which stod accepts, is refused too; "inf"
                // fails the upper bound of a million seconds. "10s" uses 2 of 3 characters and is
                // refused.
                if (used != v.size() || !(c.exitAfter > 0) || c.exitAfter > 1e6) throw std::invalid_argument("");
            } catch (const std::exception&) {
                throw std::invalid_argument("--exit-after wants a number of seconds above 0, not \"" + v + "\"");
            }
        }
        else if (a == "--check") c.authorCheck = true;
        else if (a == "--sheets") c.sheets = value(i);
        else if (a == "author" && i == 0) {
            // The word counts as a mode only as the first argument; later on it is an unknown
            // option. The folder after it is required and is taken by the same helper as an
            // option's value.
            c.mode = CommandLine::Mode::Author;
            c.authorDir = value(i);
        } else if (a == "validate" && i == 0) {
            c.mode = CommandLine::Mode::Validate;
            c.validateDir = value(i);
        } else throw std::invalid_argument("unknown option \"" + a + "\"");
    }
    // Checked after the loop because --script may come after --headless. An empty file name counts
    // as none.
    if (c.mode == CommandLine::Mode::Headless && c.script.empty()) throw std::invalid_argument("--headless needs --script FILE");
    // A content folder that is not there would play the shipped game without a word.
    std::error_code ec;
    // The error_code forms do not throw, so a path that cannot be examined ends in this message
    // and not in a filesystem exception.
    if (c.data && !std::filesystem::is_directory(*c.data, ec))
        throw std::invalid_argument("--data wants a content folder; \"" + c.data->string() + "\" " +
                                    (std::filesystem::exists(*c.data, ec) ? "is not a folder" : "does not exist"));
    if (c.mode != CommandLine::Mode::Author && c.authorCheck) throw std::invalid_argument("--check goes with author DIR");
    return c;
}

// An activity named on the command line wins over the shell's default. The pair says whether there
// is an activity and whether it has an ad network: standin gives true and true, noads true and
// false. For none the first is false, while the second stays true.
ActivityChoice ChooseActivity(const CommandLine& c, CommandLine::Activity shellDefault) {
    const CommandLine::Activity a = c.activity.value_or(shellDefault);
    return {a != CommandLine::Activity::None, a != CommandLine::Activity::NoAds};
}

// Tries XDG_DATA_HOME, then HOME, then the current folder, and only builds the path without
// creating it. With XDG_DATA_HOME set to "data" and HOME to "/home/p", the first is passed over
// and the result is /home/p/.local/share/pinpoint.
std::filesystem::path UserSaveFolder() {
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rule says: it would
    // put the save below whatever folder the game was started from.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return std::filesystem::path(x) / "pinpoint";
    // An empty HOME counts as unset; otherwise the path would be relative to the current folder.
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local/share/pinpoint";
    return std::filesystem::current_path() / "pinpoint-save";
}

}  // namespace app

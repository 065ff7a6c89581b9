#pragma once
// The options shared by the windowed game and the script driver.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    enum class Mode { Window, Headless, Validate, Author, Help } mode = Mode::Window;
    std::string script;                 // --script FILE ("-" for standard input)
    std::filesystem::path validateDir;  // validate DIR
    std::filesystem::path authorDir;    // author DIR: the answers of that content folder
    bool authorCheck = false;           // author DIR --check: contact sheets and overlaps, no window
    std::filesystem::path sheets = "contact-sheets";  // --sheets DIR: where --check writes them
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> save;
    int width = 640, height = 1136;
    bool sizeGiven = false;
    std::optional<unsigned> seed;
    std::string systemLanguage;
    bool debugKeys = false;
    // Which Java activity stands in for the phone's: the stand-in with its placeholder ads, the
    // activity of a machine without an ad network (no ads; the answer after a confirmation), or
    // none. Unset: the shell's own default (the window plays without ads, the driver with the
    // stand-in).
    enum class Activity { Standin, NoAds, None };
    std::optional<Activity> activity;
    bool fullscreen = false;
    bool forceRedraw = false;  // the window draws every frame instead of resting while idle
    bool reportFirstFrame = false;  // print the time of the first presented frame (bench/run)
    double exitAfter = -1;          // windowed game: close after this many seconds (scripted runs)
};

// Whether a session has a Java activity and whether that one serves ads: the activity asked
// for, else the shell's own default.
struct ActivityChoice {
    bool activity;
    bool adNetwork;
};
ActivityChoice ChooseActivity(const CommandLine& c, CommandLine::Activity shellDefault);

// Throws std::invalid_argument with a message for the user.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
const char* Usage();

// The shipped content folder, and the player's own save folder. ShippedData() looks where
// app/loop/shipped_data.h says and throws ShippedDataMissing when no folder holds the game's data.
std::filesystem::path ShippedData();
std::filesystem::path UserSaveFolder();

}  // namespace app

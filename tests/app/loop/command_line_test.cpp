/*
 * Checks how arguments become a CommandLine, and what is then derived from it and the environment.
 * Parsing comes first and throws std::invalid_argument on input it rejects; ChooseActivity then
 * combines the parsed result with the default of the calling shell. The save folder is looked up
 * separately, from environment variables, so its test changes the process's environment and puts
 * it back.
 */
#include "app/loop/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(CommandLine, TheWindowOptions) {
    app::CommandLine plain = app::ParseCommandLine({});
    EXPECT_EQ(plain.mode, app::CommandLine::Mode::Window);
    EXPECT_FALSE(plain.forceRedraw);
    EXPECT_FALSE(plain.fullscreen);
    EXPECT_EQ(plain.width, 640);
    EXPECT_EQ(plain.height, 1136);
    EXPECT_FALSE(plain.save) << "the player's own folder, decided by the window";

    app::CommandLine c = app::ParseCommandLine({"--force-redraw", "--fullscreen", "--size", "720x1280", "--save", "/tmp/s"});
    EXPECT_TRUE(c.forceRedraw);
    EXPECT_TRUE(c.fullscreen);
    EXPECT_EQ(c.width, 720);
    EXPECT_EQ(c.height, 1280);
    EXPECT_EQ(c.save, std::filesystem::path("/tmp/s"));
    EXPECT_NE(std::string(app::Usage()).find("--force-redraw"), std::string::npos);
}

// The window plays without ads unless the stand-in is asked for; the driver keeps the stand-in.
TEST(CommandLine, TheActivityAskedForElseTheShellsOwn) {
    using A = app::CommandLine::Activity;
    struct Case {
        std::vector<std::string> args;
        A shellDefault;
        bool activity, adNetwork;
    };
    // An option given outweighs the shell's default, and without one the default decides. The two
    // results are independent: "none" turns the activity off but leaves the ad network on, while
    // "noads" does the reverse.
    const Case cases[] = {
        {{}, A::NoAds, true, false},
        {{}, A::Standin, true, true},
        {{"--activity", "standin"}, A::NoAds, true, true},
        {{"--activity", "noads"}, A::Standin, true, false},
        {{"--activity", "none"}, A::NoAds, false, true},
    };
    for (const Case& c : cases) {
        const app::ActivityChoice got = app::ChooseActivity(app::ParseCommandLine(c.args), c.shellDefault);
        EXPECT_EQ(got.activity, c.activity) << c.args.size();
        EXPECT_EQ(got.adNetwork, c.adNetwork) << c.args.size();
    }
    EXPECT_THROW(app::ParseCommandLine({"--activity", "ads"}), std::invalid_argument);
}

TEST(CommandLine, ThePlayersSaveFolderIsPerUser) {
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards the
    // old pointer serves only to tell whether the variable was set.
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string kept = old ? old : "";
    const char* home = std::getenv("HOME");
    // Stays empty when HOME is unset or empty; the cases that fall back to it are then skipped in
    // the loop below.
    const std::filesystem::path byHome = home && *home ? std::filesystem::path(home) / ".local/share/pinpoint" : "";
    struct Case {
        const char* xdg;
        std::filesystem::path expect;
    } cases[] = {
        {"/home/someone/.data", "/home/someone/.data/pinpoint"},
        {"relative/data", byHome},  // not an absolute path: ignored
        {"./data", byHome},
        {"", byHome},
    };
    for (const Case& c : cases) {
        setenv("XDG_DATA_HOME", c.xdg, 1);
        if (!c.expect.empty()) {
            EXPECT_EQ(app::UserSaveFolder(), c.expect) << "XDG_DATA_HOME=" << c.xdg;
        }
    }
    // An unset variable and an empty one both leave kept empty, so the pointer decides between
    // restoring and removing.
    if (old) setenv("XDG_DATA_HOME", kept.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

TEST(CommandLine, TheAuthorMode) {
    app::CommandLine c = app::ParseCommandLine({"author", "mine", "--check", "--sheets", "out"});
    EXPECT_EQ(c.mode, app::CommandLine::Mode::Author);
    EXPECT_EQ(c.authorDir, std::filesystem::path("mine"));
    EXPECT_TRUE(c.authorCheck);
    EXPECT_EQ(c.sheets, std::filesystem::path("out"));
    // A lone dash is kept as the script's name and not taken for an option.
    EXPECT_EQ(app::ParseCommandLine({"author", "mine", "--script", "-"}).script, "-");
    // The check needs the author mode, and the author mode needs its folder; either one alone is
    // refused.
    EXPECT_THROW(app::ParseCommandLine({"--check"}), std::invalid_argument);
    EXPECT_THROW(app::ParseCommandLine({"author"}), std::invalid_argument);
}

}  // namespace

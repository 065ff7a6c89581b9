// A player who taps Start while the splash still fades over the start screen plays on: the
// start screen does not come back over the game when the fade ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include "support/program_run.h"

namespace {

TEST(SplashFade, StartTappedDuringTheFadeLeavesTheStartScreenBehind) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("pp_splash_fade_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
    // The start screen opens one second in; the splash fades over it for half a second more.
    std::ofstream(dir / "fade.txt") << "wait 1.2\nstate\ntap-object StartGamePanel:bg/StartBtn\nwait 1\nstate\n";
    auto run = testing_support::RunPinpoint({"--headless", "--system-language", "English", "--script", (dir / "fade.txt").string(),
                                             "--save", (dir / "save").string()});
    fs::remove_all(dir);
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<nlohmann::json> states;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '{') states.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(states[0]["panels"]["StartGamePanel"].get<bool>()) << "the tap lands on the start screen";
    EXPECT_TRUE(states[1]["panels"]["GamePanel"].get<bool>());
    EXPECT_FALSE(states[1]["panels"]["StartGamePanel"].get<bool>()) << "the start screen stays closed after the fade";
}

}  // namespace

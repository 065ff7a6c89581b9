// Saved progress when the game is killed at any moment: two hundred times over, at seeded random
// points of its play (starting up, between frames, in the middle of a commit), the store opens
// sound, its six progress keys all from the same Save, and the player's other settings kept.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <random>

#include "reliability/save_folder.h"

namespace reliability {
namespace {

using KilledGame = SaveFolderTest;

TEST_F(KilledGame, LeavesAWholeSaveAfterEachOfTwoHundredKills) {
    constexpr int kKills = 200;
    std::mt19937 random(20261222);
    std::optional<Progress> before;  // what the store held when the round's game started
    int saves = 0, midSave = 0;
    for (int round = 0; round < kKills; ++round) {
        int fd = -1;
        pid_t child = StartSaveGame(folder, {saveDir}, &fd);
        ASSERT_GT(child, 0);
        ChildPipe pipe(fd);
        bool playing = pipe.WaitForSaves(random() % 5);  // at 0 it may still be starting
        usleep(random() % 2000);
        kill(child, SIGKILL);
        std::string end = WaitFor(child);
        const ChildReport& report = pipe.Finish();
        ASSERT_TRUE(playing && end == "killed") << "round " << round << ": the game ended by itself (" << end << ")"
                                                << ::testing::PrintToString(report.log);
        ASSERT_TRUE(report.log.empty()) << ::testing::PrintToString(report.log);

        auto values = Open()->All();
        std::optional<Progress> stored = ProgressOf(values);
        ASSERT_TRUE(report.WholeSave(stored, before))
            << "round " << round << ": the store holds " << ToString(stored) << "; last saved "
            << ToString(report.saved.empty() ? before : report.saved.back()) << ", in flight " << ToString(report.inFlight);
        ASSERT_TRUE(OthersKept(values)) << "round " << round;
        ASSERT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        before = stored;
        saves += int(report.saved.size());
        midSave += report.inFlight && stored != report.inFlight ? 1 : 0;
    }
    EXPECT_TRUE(before.has_value()) << "the games never saved";
    std::printf("%d kills survived; %d frames saved in all; %d kills cut a save short\n", kKills, saves, midSave);
}

}  // namespace
}  // namespace reliability

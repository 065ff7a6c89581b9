// Saved progress on a disk that misbehaves: files cut short as by a power loss, a save locked by
// another program, a read-only save folder, a full disk, and two games saving into one folder.
// Each case ends with the store sound, the other settings kept, any failure told in one clear
// line naming the file, and the saved furthest position never below what was there before.
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>

#include "reliability/save_folder.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The furthest position of a Save, and its cursor, in play order.
std::array<int, 3> Furthest(const Progress& p) { return {p[3], p[4], p[5]}; }
std::array<int, 3> Cursor(const Progress& p) { return {p[0], p[1], p[2]}; }

::testing::AssertionResult NotLower(const std::optional<Progress>& now, const Progress& before) {
    if (now && Furthest(*now) >= Furthest(before)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the save holds " << ToString(now) << ", below " << ToString(before);
}

// A mount namespace of this test process alone, so that its mounts bind nobody else.
bool OwnMounts() {
    static bool own = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return own;
}

class HostileDisk : public SaveFolderTest {
protected:
    // A game on a save it may only read: it played on from the saved progress, said once that
    // progress will not be kept, and wrote one line naming the file.
    void ExpectPlayedOnFromTheSave(const ChildReport& game, const Progress& saved) {
        EXPECT_EQ(game.saved.size(), 20u) << "the game plays on";
        ASSERT_FALSE(game.saved.empty());
        EXPECT_TRUE(NotLower(game.saved.front(), saved)) << "it started from the saved progress";
        EXPECT_EQ(game.notices.size(), 1u) << ::testing::PrintToString(game.notices);
        ASSERT_EQ(game.log.size(), 1u) << ::testing::PrintToString(game.log);
        EXPECT_TRUE(Contains(game.log[0], "\"" + database.string() + "\"")) << game.log[0];
        EXPECT_TRUE(Contains(game.log[0], "progress is kept in memory")) << game.log[0];
    }

    // Plays `saves` frames in a child and waits for its normal end.
    ChildReport Play(const ChildOptions& options) {
        int fd = -1;
        pid_t child = StartSaveGame(folder, options, &fd);
        ChildPipe pipe(fd);
        ChildReport report = pipe.Finish();
        std::string end = WaitFor(child);
        EXPECT_EQ(end, "exit 0") << ::testing::PrintToString(report.log);
        return report;
    }
};

// A killed game leaves recent frames in the log beside the database; a disk that lost what it
// had not yet written leaves either file cut short. Every cut opens as a whole Save or, when the
// file no longer holds together, is moved aside with a line saying so.
TEST_F(HostileDisk, AFileCutShortOpensAsAWholeSaveOrIsSetAsideWithALine) {
    int fd = -1;
    pid_t child = StartSaveGame(folder, {saveDir}, &fd);
    ChildPipe pipe(fd);
    ASSERT_TRUE(pipe.WaitForSaves(30));
    kill(child, SIGKILL);
    ASSERT_EQ(WaitFor(child), "killed");
    const ChildReport& report = pipe.Finish();
    const fs::path log = fs::path(database) += "-wal";
    ASSERT_TRUE(fs::exists(log));
    const std::string dbBytes = ReadBytes(database), logBytes = ReadBytes(log);

    std::mt19937 random(5);
    int setAside = 0, whole = 0;
    for (const fs::path& cut : {log, database}) {
        const std::size_t size = (cut == log ? logBytes : dbBytes).size();
        for (std::size_t length : {std::size_t(0), std::size_t(random() % size), std::size_t(random() % size),
                                   std::size_t(random() % size), size / 4096 * 4096, size - 1}) {
            SCOPED_TRACE(cut.filename().string() + " cut to " + std::to_string(length) + " of " + std::to_string(size));
            fs::remove_all(saveDir);
            fs::create_directories(saveDir);
            WriteBytes(database, dbBytes);
            WriteBytes(log, logBytes);
            fs::resize_file(cut, length);
            errors.clear();
            auto store = Open();
            auto values = store->All();
            if (errors.empty()) {  // sound: what the log lost was never folded into the file
                std::optional<Progress> stored = ProgressOf(values);
                bool fromASave = (cut == log && !stored) || std::find(report.saved.begin(), report.saved.end(), *stored) != report.saved.end() ||
                                 stored == report.inFlight;
                EXPECT_TRUE(fromASave) << ToString(stored);
                EXPECT_TRUE(OthersKept(values));
                ++whole;
            } else {
                ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
                EXPECT_TRUE(Contains(errors[0], database.string() + "\" was damaged")) << errors[0];
                EXPECT_TRUE(values.empty());
                ++setAside;
            }
            store->SetInt("MIRTEK04maxJsonId", 2);  // and the game saves on from there
            store->Commit();
            store.reset();
            EXPECT_EQ(Open()->GetInt("MIRTEK04maxJsonId"), 2);
        }
    }
    std::printf("cut files: %d opened as a whole save, %d set aside\n", whole, setAside);
}

// As root, permission bits bind nobody, so the game runs as nobody there.
TEST_F(HostileDisk, AReadOnlySaveFolderKeepsTheGameInMemoryWithOneLine) {
    ChildReport first = Play({.saveDir = saveDir, .saves = 10});
    ASSERT_EQ(first.saved.size(), 10u);
    fs::permissions(folder.root(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(saveDir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
    fs::permissions(database, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
    const std::string before = ReadBytes(database);

    ChildReport readOnly = Play({.saveDir = saveDir, .saves = 20, .dropPrivileges = true});
    ExpectPlayedOnFromTheSave(readOnly, first.saved.back());
    EXPECT_EQ(ReadBytes(database), before) << "the file is left as it was";

    fs::permissions(saveDir, fs::perms::owner_write, fs::perm_options::add);
    fs::permissions(database, fs::perms::owner_write, fs::perm_options::add);
    auto values = Open()->All();
    EXPECT_EQ(ProgressOf(values), first.saved.back());
    EXPECT_TRUE(OthersKept(values));
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

// A tmpfs of 64 KiB over the save folder, in a mount namespace of this test process alone; where
// mounting is not allowed, a limit on the size of files the game may write.
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& dir) : dir_(dir) {
        const std::string kept = ReadBytes(dir / "settings.sqlite");
        mounted_ = OwnMounts() && mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") == 0;
        if (mounted_) WriteBytes(dir / "settings.sqlite", kept);
    }
    ~SmallDisk() {
        if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    // Room again, as when the player cleared some space.
    bool Grow() { return !mounted_ || mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT, "size=4m") == 0; }

private:
    fs::path dir_;
    bool mounted_ = false;
};

// On a small disk the write-ahead log, folded back into the file when a write fails for space and
// kept short, leaves room for every save: the game saves to its last frame without a word. Where
// files are only limited in size (no mounting here), the last frames that did not fit are told
// once, and the last whole save is kept.
TEST_F(HostileDisk, AFullDiskKeepsTheLastWholeSaveAndTellsItOnce) {
    SmallDisk disk(saveDir);
    ChildOptions options{.saveDir = saveDir, .saves = 60};
    if (!disk.mounted()) options.fileSizeLimit = 64 * 1024;  // the log's index alone takes 32 KiB
    std::printf("full disk: %s\n", disk.mounted() ? "a 64 KiB tmpfs" : "a file size limit (no mounting here)");

    ChildReport full = Play(options);
    EXPECT_EQ(full.saved.size(), 60u) << "the game plays on";
    auto values = Open()->All();
    std::optional<Progress> stored = ProgressOf(values);
    ASSERT_TRUE(stored.has_value());
    if (disk.mounted()) {
        EXPECT_TRUE(full.log.empty()) << ::testing::PrintToString(full.log);
        EXPECT_EQ(stored, full.saved.back()) << "saving never stopped";
    } else {
        ASSERT_EQ(full.log.size(), 1u) << ::testing::PrintToString(full.log);
        EXPECT_TRUE(Contains(full.log[0], "could not save to \"" + database.string() + "\"")) << full.log[0];
        EXPECT_TRUE(Contains(full.log[0], "progress is kept in memory")) << full.log[0];
        EXPECT_NE(std::find(full.saved.begin(), full.saved.end(), *stored), full.saved.end()) << ToString(stored);
    }
    EXPECT_TRUE(OthersKept(values));
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);

    ASSERT_TRUE(disk.Grow());
    options.fileSizeLimit = -1;
    options.saves = 5;
    ChildReport roomy = Play(options);
    EXPECT_TRUE(roomy.log.empty()) << ::testing::PrintToString(roomy.log);
    values = Open()->All();
    EXPECT_EQ(ProgressOf(values), roomy.saved.back());
    EXPECT_TRUE(NotLower(ProgressOf(values), *stored));
    EXPECT_TRUE(OthersKept(values));
}

// Another program holds the save locked as the game starts, for three seconds: the game waits for
// it, reads the saved progress and plays on from there.
TEST_F(HostileDisk, ALockHeldAtTheStartIsWaitedForAndTheGamePlaysOnFromTheSave) {
    ChildReport first = Play({.saveDir = saveDir, .saves = 10});
    ASSERT_EQ(first.saved.size(), 10u);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    std::fflush(nullptr);
    pid_t holder = fork();
    if (holder == 0) {
        sqlite3* db = nullptr;
        bool locked = sqlite3_open(database.c_str(), &db) == SQLITE_OK &&
                      sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM prefs;", nullptr, nullptr,
                                   nullptr) == SQLITE_OK;
        if (!locked || write(ready[1], "x", 1) != 1) _exit(1);
        sleep(3);
        sqlite3_close(db);
        _exit(0);
    }
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1) << "the other program could not lock the save";
    close(ready[0]);

    ChildReport game = Play({.saveDir = saveDir, .saves = 5});
    EXPECT_EQ(WaitFor(holder), "exit 0");
    EXPECT_TRUE(game.log.empty()) << ::testing::PrintToString(game.log);
    EXPECT_TRUE(game.notices.empty()) << ::testing::PrintToString(game.notices);
    ASSERT_EQ(game.saved.size(), 5u);
    EXPECT_TRUE(NotLower(game.saved.front(), first.saved.back())) << "it started from the saved progress";
    auto values = Open()->All();
    EXPECT_EQ(ProgressOf(values), game.saved.back());
    EXPECT_TRUE(OthersKept(values));
}

// As root on a read-only mount of the save folder.
TEST_F(HostileDisk, AReadOnlyMountIsPlayedFromAndLeftAsItWas) {
    ChildReport first = Play({.saveDir = saveDir, .saves = 10});
    ASSERT_EQ(first.saved.size(), 10u);
    if (!OwnMounts() || mount(saveDir.c_str(), saveDir.c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "no read-only mount here: it needs root and the right to mount";
    if (mount(nullptr, saveDir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        umount2(saveDir.c_str(), MNT_DETACH);
        GTEST_SKIP() << "the bind mount of the save folder could not be made read-only";
    }
    const std::string before = ReadBytes(database);
    ChildReport readOnly = Play({.saveDir = saveDir, .saves = 20});
    ExpectPlayedOnFromTheSave(readOnly, first.saved.back());
    ASSERT_EQ(umount2(saveDir.c_str(), MNT_DETACH), 0);
    EXPECT_EQ(ReadBytes(database), before) << "the file is left as it was";
    auto values = Open()->All();
    EXPECT_EQ(ProgressOf(values), first.saved.back());
    EXPECT_TRUE(OthersKept(values));
}

// The disk is full before the game starts, and room is made while it plays: everything the game
// saved while the disk was full lands then, merged with the save; nothing of the save is lost.
TEST_F(HostileDisk, AFullDiskFreedDuringPlayKeepsTheProgressOfBoth) {
    ChildReport first = Play({.saveDir = saveDir, .saves = 10});
    ASSERT_EQ(first.saved.size(), 10u);
    SmallDisk disk(saveDir);
    if (!disk.mounted()) GTEST_SKIP() << "no small disk here: mounting a tmpfs needs root and the right to mount";
    {
        std::ofstream filler(saveDir / "filler", std::ios::binary);
        const std::string block(1024, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }
    int fd = -1, turns = -1;
    pid_t child = StartSaveGame(folder, {.saveDir = saveDir}, &fd, &turns);
    ChildPipe pipe(fd);
    auto tell = [&](Turn turn) {
        char c = char(turn);
        return write(turns, &c, 1) == 1;
    };
    for (int n = 1; n <= 15; ++n) {
        ASSERT_TRUE(tell(Turn::Save) && pipe.WaitForSaves(std::size_t(n)));
        EXPECT_TRUE(NotLower(StoredProgress(), first.saved.back()));
    }
    fs::remove(saveDir / "filler");  // the player made room
    ASSERT_TRUE(disk.Grow());
    int idles = 0;
    while (ProgressOf(Open()->All()) == first.saved.back() && idles < 30) {
        ASSERT_TRUE(tell(Turn::Idle) && pipe.WaitForIdles(++idles));
    }
    for (int n = 16; n <= 20; ++n) ASSERT_TRUE(tell(Turn::Save) && pipe.WaitForSaves(std::size_t(n)));
    ASSERT_TRUE(tell(Turn::Quit));
    const ChildReport& report = pipe.Finish();
    close(turns);
    EXPECT_EQ(WaitFor(child), "exit 0");
    ASSERT_FALSE(report.log.empty());
    EXPECT_TRUE(Contains(report.log[0], "\"" + database.string() + "\"")) << report.log[0];
    EXPECT_EQ(report.notices.size(), 1u) << ::testing::PrintToString(report.notices);

    auto values = Open()->All();
    std::optional<Progress> stored = ProgressOf(values);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(NotLower(stored, first.saved.back()));
    EXPECT_TRUE(NotLower(stored, report.saved.back())) << "what was played while the disk was full is kept"
                                                       << ::testing::PrintToString(report.log);
    EXPECT_TRUE(OthersKept(values));
    std::printf("full disk freed after %d idle turns; saved %s\n", idles, ToString(stored).c_str());
}

// Two games on one save folder, the second started before the first played on: they take turns,
// each saving one question at a time. Neither lowers what the other saved nor sets its cursor
// back, and the one that finds the save ahead of its own says so once.
TEST_F(HostileDisk, TwoGamesOnOneFolderTakingTurnsNeverLowerTheSave) {
    ChildReport first = Play({.saveDir = saveDir, .saves = 5});
    ASSERT_EQ(first.saved.size(), 5u);
    int fdA = -1, fdB = -1, turnA = -1, turnB = -1;
    pid_t b = StartSaveGame(folder, {.saveDir = saveDir}, &fdB, &turnB);
    ChildPipe pipeB(fdB);
    ASSERT_TRUE(write(turnB, "i", 1) == 1 && pipeB.WaitForIdles(1)) << "the second game has started";
    pid_t a = StartSaveGame(folder, {.saveDir = saveDir}, &fdA, &turnA);
    ChildPipe pipeA(fdA);
    Progress high = first.saved.back();
    auto turn = [&](int turnFd, ChildPipe& pipe) {
        ASSERT_EQ(write(turnFd, "s", 1), 1);
        ASSERT_TRUE(pipe.WaitForSaves(pipe.report().saved.size() + 1));
        std::optional<Progress> stored = StoredProgress();
        ASSERT_TRUE(NotLower(stored, high));
        ASSERT_TRUE(NotLower(stored, pipe.report().saved.back()));
        ASSERT_GE(Cursor(*stored), Cursor(high)) << "the cursor is never set back: " << ToString(stored) << " after " << ToString(high);
        high = *stored;
    };
    for (int n = 0; n < 10; ++n) turn(turnA, pipeA);  // the second game waits, holding older progress
    const Progress aheadOfB = high;
    for (int n = 0; n < 10; ++n) {
        turn(turnB, pipeB);
        turn(turnA, pipeA);
    }
    ASSERT_TRUE(write(turnA, "q", 1) == 1 && write(turnB, "q", 1) == 1);
    const ChildReport& ra = pipeA.Finish();
    const ChildReport& rb = pipeB.Finish();
    close(turnA);
    close(turnB);
    EXPECT_EQ(WaitFor(a), "exit 0");
    EXPECT_EQ(WaitFor(b), "exit 0");
    EXPECT_TRUE(ra.log.empty() && rb.log.empty()) << ::testing::PrintToString(ra.log) << ::testing::PrintToString(rb.log);
    EXPECT_TRUE(ra.notices.empty()) << ::testing::PrintToString(ra.notices);
    EXPECT_EQ(rb.notices.size(), 1u) << ::testing::PrintToString(rb.notices);


    auto values = Open()->All();
    std::optional<Progress> stored = ProgressOf(values);
    EXPECT_TRUE(NotLower(stored, aheadOfB));
    EXPECT_EQ(stored, ra.saved.back()) << "the game further on is what the save holds";
    EXPECT_TRUE(OthersKept(values));
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

}  // namespace
}  // namespace reliability

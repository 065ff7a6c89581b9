// Saved progress on a disk that misbehaves: files cut short as by a power loss, a read-only save
// folder, a full disk, and two games saving into one folder at once. Each case ends with the
// store sound, the progress a whole Save, the other settings kept, and any failure told in one
// clear line naming the file.
#include <sched.h>
#include <signal.h>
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

class HostileDisk : public SaveFolderTest {
protected:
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
    EXPECT_EQ(readOnly.saved.size(), 20u) << "the game plays on";
    ASSERT_EQ(readOnly.log.size(), 1u) << ::testing::PrintToString(readOnly.log);
    EXPECT_TRUE(Contains(readOnly.log[0], "\"" + database.string() + "\"")) << readOnly.log[0];
    EXPECT_TRUE(Contains(readOnly.log[0], "progress is kept in memory")) << readOnly.log[0];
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
        mounted_ = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") == 0;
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

TEST_F(HostileDisk, AFullDiskKeepsTheLastWholeSaveAndTellsItOnce) {
    SmallDisk disk(saveDir);
    ChildOptions options{.saveDir = saveDir, .saves = 60};
    if (!disk.mounted()) options.fileSizeLimit = 64 * 1024;  // the log's index alone takes 32 KiB
    std::printf("full disk: %s\n", disk.mounted() ? "a 64 KiB tmpfs" : "a file size limit (no mounting here)");

    ChildReport full = Play(options);
    EXPECT_EQ(full.saved.size(), 60u) << "the game plays on";
    ASSERT_EQ(full.log.size(), 1u) << ::testing::PrintToString(full.log);
    EXPECT_TRUE(Contains(full.log[0], "could not save to \"" + database.string() + "\"")) << full.log[0];
    EXPECT_TRUE(Contains(full.log[0], "progress is kept in memory")) << full.log[0];

    auto values = Open()->All();
    std::optional<Progress> stored = ProgressOf(values);
    ASSERT_TRUE(stored.has_value());
    EXPECT_NE(std::find(full.saved.begin(), full.saved.end(), *stored), full.saved.end()) << ToString(stored);
    EXPECT_NE(stored, full.saved.back()) << "the last frames did not fit";
    EXPECT_TRUE(OthersKept(values));
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);

    ASSERT_TRUE(disk.Grow());
    options.fileSizeLimit = -1;
    options.saves = 5;
    ChildReport roomy = Play(options);
    EXPECT_TRUE(roomy.log.empty()) << ::testing::PrintToString(roomy.log);
    values = Open()->All();
    EXPECT_EQ(ProgressOf(values), roomy.saved.back());
    EXPECT_TRUE(OthersKept(values));
}

// Each commit writes all six keys of the frame's Save in one transaction, and the other game
// waits for it: the folder ends with one game's whole Save.
TEST_F(HostileDisk, TwoGamesOnOneFolderLeaveOneWholeSave) {
    int fdA = -1, fdB = -1;
    pid_t a = StartSaveGame(folder, {saveDir, 80}, &fdA);
    pid_t b = StartSaveGame(folder, {saveDir, 80}, &fdB);
    ChildPipe pipeA(fdA), pipeB(fdB);  // what each says fits in its pipe: neither waits for the reading
    const ChildReport& ra = pipeA.Finish();
    const ChildReport& rb = pipeB.Finish();
    EXPECT_EQ(WaitFor(a), "exit 0");
    EXPECT_EQ(WaitFor(b), "exit 0");
    EXPECT_EQ(ra.saved.size(), 80u);
    EXPECT_EQ(rb.saved.size(), 80u);
    for (auto* r : {&ra, &rb})
        for (auto& line : r->log) EXPECT_TRUE(Contains(line, "\"" + database.string() + "\"")) << line;

    auto values = Open()->All();
    std::optional<Progress> stored = ProgressOf(values);
    ASSERT_TRUE(stored.has_value());
    if (ra.log.empty() && rb.log.empty()) {  // no commit failed, so the last one of either game is there
        EXPECT_TRUE(stored == ra.saved.back() || stored == rb.saved.back()) << ToString(stored);
    }
    auto in = [&](const ChildReport& r) { return std::find(r.saved.begin(), r.saved.end(), *stored) != r.saved.end(); };
    EXPECT_TRUE(in(ra) || in(rb)) << ToString(stored);
    EXPECT_TRUE(OthersKept(values));
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

}  // namespace
}  // namespace reliability

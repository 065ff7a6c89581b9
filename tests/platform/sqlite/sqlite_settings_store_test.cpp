#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/saved_progress.h"
#include "platform/sqlite/sqlite_settings_store.h"
#include "platform/sqlite/store_clock.h"

namespace fs = std::filesystem;
using platform::SqliteSettingsStore;
using platform::StoredValue;
using Values = std::map<std::string, StoredValue>;

namespace {

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Time that passes only when the store sleeps or the test moves it on; `atSleep` sees each moment
// the store wakes from a sleep (a test lets go of a lock there).
class TestClock : public platform::sqlite::StoreClock {
public:
    double Now() override { return now; }
    void Sleep(double seconds) override {
        now += seconds;
        slept += seconds;
        if (atSleep) atSleep(now);
    }
    double now = 100, slept = 0;
    std::function<void(double)> atSleep;
};

// Another program's connection on the settings file.
class OtherConnection {
public:
    explicit OtherConnection(const fs::path& path) { sqlite3_open(path.c_str(), &db_); }
    ~OtherConnection() { sqlite3_close(db_); }
    int Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    // Holds the file so that no other connection may even read it.
    int LockOut() {
        Exec("PRAGMA locking_mode=EXCLUSIVE");
        return Exec("BEGIN EXCLUSIVE; SELECT count(*) FROM prefs;");
    }
    void LetGo() {
        sqlite3_close(db_);  // an exclusive connection keeps its lock until it closes
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

class SqliteSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "pinpoint-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        dir_ = name;
        file_ = dir_ / "save" / "prefs.db";  // the folder does not exist yet: the store makes it
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::unique_ptr<SqliteSettingsStore> Open(const fs::path& path) {
        return std::make_unique<SqliteSettingsStore>(path, [this](const std::string& line) { errors_.push_back(line); }, &clock_);
    }
    std::unique_ptr<SqliteSettingsStore> Open() { return Open(file_); }

    fs::path dir_, file_;
    std::vector<std::string> errors_;
    TestClock clock_;
};

TEST_F(SqliteSettingsStoreTest, ValuesSurviveReopenWithTheirTypes) {
    const Values written = {
        {"MIRTEK04maxJsonId", 3},
        {"MIRTEK04StageId", -7},
        {"big", INT_MAX},
        {"small", INT_MIN},
        {"Language", std::string("Chinese")},
        {"language", std::string("Cn")},  // keys differ by case only
        {"title", std::string("简体中文，找不同")},
        {"empty", std::string()},
        {"it's \"odd\"; DROP TABLE prefs; --", std::string("x')--")},
    };
    {
        auto store = Open();
        store->SetString("First", "was a string");
        store->Commit();
        store->SetInt("First", 1);  // a later frame changes the key's type
        for (const auto& [key, value] : written) {
            if (const int* number = std::get_if<int>(&value)) store->SetInt(key, *number);
            else store->SetString(key, std::get<std::string>(value));
        }
        store->Commit();
    }
    auto store = Open();
    Values expected = written;
    expected["First"] = 1;
    EXPECT_EQ(store->All(), expected);
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(store->HasKey(key));
        if (const int* number = std::get_if<int>(&value)) {
            EXPECT_EQ(store->GetInt(key), *number);
            EXPECT_EQ(store->GetString(key), "");  // the other type reads as empty
        } else {
            EXPECT_EQ(store->GetString(key), std::get<std::string>(value));
            EXPECT_EQ(store->GetInt(key), 0);
        }
    }
    EXPECT_FALSE(store->HasKey("Over"));
    EXPECT_EQ(store->GetInt("Over"), 0);
    EXPECT_EQ(store->GetString("Over"), "");
    EXPECT_TRUE(errors_.empty());
}

TEST_F(SqliteSettingsStoreTest, InMemoryStoreCreatesNoFile) {
    const fs::path previous = fs::current_path();
    fs::current_path(dir_);  // where a file named ":memory:" would turn up
    {
        auto store = Open(":memory:");
        store->SetString("Language", "English");
        store->Commit();
        EXPECT_EQ(store->GetString("Language"), "English");
    }
    fs::current_path(previous);
    EXPECT_TRUE(fs::is_empty(dir_));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(SqliteSettingsStoreTest, UncommittedWritesAreLostOnReopen) {
    {
        auto store = Open();
        store->SetInt("MIRTEK04JsonId", 1);
        store->Commit();
        store->SetInt("MIRTEK04JsonId", 2);
        store->SetInt("Over", 1);
        EXPECT_EQ(store->GetInt("MIRTEK04JsonId"), 2);  // pending writes read back at once
    }
    EXPECT_EQ(Open()->All(), (Values{{"MIRTEK04JsonId", 1}}));
}

TEST_F(SqliteSettingsStoreTest, AllWritesOfAFrameLandInOneCommit) {
    const std::vector<std::string> keys = {"MIRTEK04JsonId",    "MIRTEK04StageId",    "MIRTEK04SectionId",
                                           "MIRTEK04maxJsonId", "MIRTEK04maxStageId", "MIRTEK04maxSectionId"};
    auto game = Open();
    for (size_t i = 0; i < keys.size(); ++i) {
        game->SetInt(keys[i], 2);
        EXPECT_TRUE(Open()->All().empty()) << "visible before the frame ended: " << keys[i];
    }
    game->Commit();
    Values expected;
    for (const auto& key : keys) expected[key] = 2;
    EXPECT_EQ(Open()->All(), expected);
}

TEST_F(SqliteSettingsStoreTest, DeleteAllThenWritesCommitAsExactlyThat) {
    auto store = Open();
    store->SetInt("MIRTEK04maxJsonId", 4);
    store->SetString("Language", "Chinese");
    store->Commit();

    store->DeleteAll();
    store->SetInt("First", 1);
    EXPECT_EQ(store->All(), (Values{{"First", 1}}));
    EXPECT_EQ(Open()->All(), (Values{{"MIRTEK04maxJsonId", 4}, {"Language", std::string("Chinese")}}));
    store->Commit();
    EXPECT_EQ(Open()->All(), (Values{{"First", 1}}));

    store->SetInt("Over", 1);  // writes, then DeleteAll in the same frame: nothing is left
    store->DeleteAll();
    store->Commit();
    EXPECT_TRUE(Open()->All().empty());
    EXPECT_TRUE(errors_.empty());
}

// A sound database cut short, as a half-copied save folder would leave it.
std::string TruncatedDatabase(const fs::path& scratch) {
    {
        SqliteSettingsStore store(scratch, nullptr);
        for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
        store.Commit();
    }  // closing the last connection folds the log into the file
    return ReadBytes(scratch).substr(0, 6000);
}

TEST_F(SqliteSettingsStoreTest, DamagedFileIsMovedAsideAndTheGameStartsFresh) {
    std::string pattern;
    for (int i = 0; i < 8192; ++i) pattern += static_cast<char>(i * 37 % 251);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"text", "this is not a settings database\n"},
        {"binary", pattern},
        {"header then garbage", std::string("SQLite format 3", 16) + pattern},
        {"truncated", TruncatedDatabase(dir_ / "scratch.db")},
        {"empty", ""},  // a copy cut to nothing, perhaps of the real save
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(cases[n].name);
        errors_.clear();
        WriteBytes(file_, cases[n].bytes);
        fs::path aside = file_;
        aside += ".damaged-" + std::to_string(n + 1);  // earlier cases' files stay: never overwritten
        {
            auto store = Open();
            ASSERT_EQ(errors_.size(), 1u);
            EXPECT_TRUE(Contains(errors_[0], file_.string())) << errors_[0];
            EXPECT_TRUE(Contains(errors_[0], aside.string())) << errors_[0];
            EXPECT_EQ(ReadBytes(aside), cases[n].bytes);
            EXPECT_TRUE(store->All().empty());
            store->SetInt("MIRTEK04maxJsonId", 2);
            store->Commit();
        }
        EXPECT_EQ(Open()->All(), (Values{{"MIRTEK04maxJsonId", 2}}));
        EXPECT_EQ(errors_.size(), 1u);
    }
}

// Running as root, permission bits stop nothing, so an unusable folder is made for real: the save
// path runs through a regular file, and neither the folder nor the database can be created.
TEST_F(SqliteSettingsStoreTest, UnusableFolderKeepsProgressInMemoryAndRetries) {
    const fs::path blocker = dir_ / "blocker";
    const fs::path path = blocker / "save" / "prefs.db";
    WriteBytes(blocker, "a file where the save folder should be");
    auto store = Open(path);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_TRUE(Contains(errors_[0], path.string())) << errors_[0];

    store->SetInt("MIRTEK04maxStageId", 5);
    store->SetString("language", "En");
    for (int frame = 0; frame < 3; ++frame) store->Commit();
    EXPECT_EQ(errors_.size(), 1u);  // one line, not one per frame
    EXPECT_EQ(store->GetInt("MIRTEK04maxStageId"), 5);
    EXPECT_EQ(store->GetString("language"), "En");

    fs::remove(blocker);
    fs::create_directories(blocker);
    store->Commit();  // not yet: the next try waits its pause
    EXPECT_FALSE(fs::exists(path));
    clock_.now += platform::SqliteSettingsStore::kLongestPause;
    store->Commit();  // nothing new written: the kept writes are what lands
    EXPECT_EQ(Open(path)->All(), (Values{{"MIRTEK04maxStageId", 5}, {"language", std::string("En")}}));
    EXPECT_EQ(errors_.size(), 1u);
}

// Another process holding the write lock past the busy timeout.
TEST_F(SqliteSettingsStoreTest, LockedDatabaseFailsTheCommitWhichIsRetriedLater) {
    auto store = Open();
    store->SetInt("MIRTEK04isShow", 0);
    store->Commit();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->Commit();  // nothing pending: no transaction, so the lock cannot bite
    EXPECT_TRUE(errors_.empty());

    store->SetInt("MIRTEK04isShow", 1);
    EXPECT_NO_THROW(store->Commit());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_TRUE(Contains(errors_[0], file_.string())) << errors_[0];
    EXPECT_TRUE(Contains(errors_[0], "locked")) << errors_[0];
    EXPECT_EQ(store->GetInt("MIRTEK04isShow"), 1);

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    clock_.now += platform::SqliteSettingsStore::kLongestPause;
    store->Commit();
    EXPECT_EQ(Open()->GetInt("MIRTEK04isShow"), 1);
    EXPECT_EQ(errors_.size(), 1u);
}

// A child plays frames, each writing the six progress keys to the frame number, and tells the
// parent after every commit; the parent kills it mid-run, three times over. Each reopen must find
// one whole frame, at least the last one reported, and a sound file.
TEST_F(SqliteSettingsStoreTest, KilledAtAnyMomentKeepsWholeFrames) {
    const std::vector<std::string> keys = {"MIRTEK04JsonId",    "MIRTEK04StageId",    "MIRTEK04SectionId",
                                           "MIRTEK04maxJsonId", "MIRTEK04maxStageId", "MIRTEK04maxSectionId"};
    int reported = 0;
    for (int round = 0; round < 3; ++round) {
        int pipe_ends[2];
        ASSERT_EQ(pipe(pipe_ends), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipe_ends[0]);
            SqliteSettingsStore store(file_, [](const std::string&) { _exit(1); });
            for (int frame = store.GetInt(keys[0]) + 1;; ++frame) {
                for (const auto& key : keys) store.SetInt(key, frame);
                store.Commit();
                if (write(pipe_ends[1], &frame, sizeof frame) != sizeof frame) _exit(1);
            }
        }
        close(pipe_ends[1]);
        const int target = reported + 40;
        int frame = 0;
        while (frame < target && read(pipe_ends[0], &frame, sizeof frame) == sizeof frame) reported = frame;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipe_ends[0]);
        ASSERT_GE(reported, target) << "the child stopped early";

        auto store = Open();
        const int saved = store->GetInt(keys[0]);
        EXPECT_GE(saved, reported);
        for (const auto& key : keys) EXPECT_EQ(store->GetInt(key), saved) << key;
        EXPECT_TRUE(errors_.empty());
    }
}

// Another program holds the file for three seconds as the game starts: the game waits (on the
// store's clock, not the wall's) and reads the saved progress.
TEST_F(SqliteSettingsStoreTest, ALockHeldAtTheStartIsWaitedForAndTheSaveRead) {
    {
        auto store = Open();
        store->SetInt("MIRTEK04maxJsonId", 3);
        store->Commit();
    }
    OtherConnection other(file_);
    ASSERT_EQ(other.LockOut(), SQLITE_OK);
    const double start = clock_.now;
    clock_.atSleep = [&](double now) {
        if (now < start + 3) return;
        other.LetGo();
        clock_.atSleep = nullptr;
    };
    auto store = Open();
    EXPECT_GE(clock_.slept, 3) << "the lock was waited for";
    EXPECT_TRUE(errors_.empty()) << ::testing::PrintToString(errors_);
    EXPECT_EQ(store->GetInt("MIRTEK04maxJsonId"), 3);
    EXPECT_TRUE(store->WritesKept());
    store->SetInt("MIRTEK04JsonId", 3);
    store->Commit();
    EXPECT_EQ(Open()->All(), (Values{{"MIRTEK04maxJsonId", 3}, {"MIRTEK04JsonId", 3}}));
}

// Held for longer than the game waits: the game starts from memory, and what it writes later is
// merged, by the game's rule, with what the file held; nothing of the file is lost.
TEST_F(SqliteSettingsStoreTest, AFileThatCouldNotBeReadIsMergedWithNotWrittenOver) {
    {
        auto store = Open();
        store->SetInt("MIRTEK04maxJsonId", 3);
        store->SetString("Language", "English");
        store->Commit();
    }
    OtherConnection other(file_);
    ASSERT_EQ(other.LockOut(), SQLITE_OK);
    auto store = Open();
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_TRUE(Contains(errors_[0], "locked")) << errors_[0];
    EXPECT_TRUE(store->All().empty());
    EXPECT_FALSE(store->WritesKept());
    std::vector<bool> changedBehind;
    store->SetMergeRule([&](const Values& stored, const Values* own, Values& writes) {
        changedBehind.push_back(own == nullptr);
        auto it = stored.find("MIRTEK04maxJsonId");
        if (it != stored.end() && std::get<int>(it->second) > std::get<int>(writes["MIRTEK04maxJsonId"])) writes["MIRTEK04maxJsonId"] = it->second;
    });

    store->SetInt("MIRTEK04maxJsonId", 1);
    store->SetString("language", "En");
    other.LetGo();
    store->Commit();  // the pause after the failure is not over
    EXPECT_EQ(Open()->GetInt("MIRTEK04maxJsonId"), 3);
    EXPECT_TRUE(changedBehind.empty());

    clock_.now += 1;
    store->Commit();
    ASSERT_FALSE(changedBehind.empty());
    EXPECT_TRUE(changedBehind.front()) << "the file was never read before";
    EXPECT_EQ(store->FileChanges(), 1);
    EXPECT_EQ(store->GetInt("MIRTEK04maxJsonId"), 3);
    EXPECT_TRUE(store->WritesKept());
    EXPECT_EQ(Open()->All(), (Values{{"MIRTEK04maxJsonId", 3}, {"Language", std::string("English")}, {"language", std::string("En")}}));
    EXPECT_EQ(errors_.size(), 1u);
}

// Values no game of ours wrote: each is told once, with its key, and reads as absent.
TEST_F(SqliteSettingsStoreTest, OddStoredValuesAreToldOnceAndReadAsAbsent) {
    Open()->Commit();  // the table in place
    struct Case {
        const char* key;
        const char* row;  // kind, int_value, text_value
        const char* told;
    };
    const std::vector<Case> cases = {
        {"MIRTEK04maxJsonId", "0, 99999999999, NULL", "holds 99999999999, beyond the range of a 32-bit integer"},
        {"MIRTEK04maxStageId", "0, -2147483649, NULL", "holds -2147483649"},
        {"Language", "1, NULL, CAST(x'4368ff6e' AS TEXT)", "holds text that is not UTF-8"},
        {"MIRTEK04maxSectionId", "0, 2.5, NULL", "holds a fraction where a whole number belongs"},
        {"MIRTEK04StageId", "0, 'two', NULL", "holds text where a whole number belongs"},
        {"language", "1, NULL, x'456e'", "holds raw bytes where text belongs"},
        {"First", "1, NULL, NULL", "holds nothing where text belongs"},
    };
    {
        OtherConnection other(file_);
        for (const Case& c : cases)
            ASSERT_EQ(other.Exec(("INSERT INTO prefs VALUES('" + std::string(c.key) + "', " + c.row + ")").c_str()), SQLITE_OK) << c.key;
        ASSERT_EQ(other.Exec("INSERT INTO prefs VALUES('MIRTEK04isShow', 0, 1, NULL)"), SQLITE_OK);
    }
    auto store = Open();
    ASSERT_EQ(errors_.size(), cases.size()) << ::testing::PrintToString(errors_);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].key);
        EXPECT_TRUE(Contains(errors_[i], file_.string())) << errors_[i];
        EXPECT_TRUE(Contains(errors_[i], "\"" + std::string(cases[i].key) + "\" " + cases[i].told)) << errors_[i];
        EXPECT_FALSE(store->HasKey(cases[i].key));
    }
    EXPECT_EQ(store->All(), (Values{{"MIRTEK04isShow", 1}}));
    store->SetInt("MIRTEK04maxJsonId", 2);  // the commit reads the file again: no second line
    store->Commit();
    EXPECT_EQ(errors_.size(), cases.size());
    EXPECT_EQ(Open()->GetInt("MIRTEK04maxJsonId"), 2);
}

// A database of another shape is left as it is; it is not opened again on every frame but after
// growing pauses, and not at all while it stays unchanged. Once it can be used, the writes land.
TEST_F(SqliteSettingsStoreTest, AFileOfAnotherShapeIsLeftAloneAndTriedAgainAfterPauses) {
    {
        fs::create_directories(file_.parent_path());
        OtherConnection other(file_);
        ASSERT_EQ(other.Exec("CREATE TABLE prefs(name TEXT, value TEXT); INSERT INTO prefs VALUES('a', 'b')"), SQLITE_OK);
    }
    const std::string before = ReadBytes(file_);
    auto store = Open();
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_TRUE(Contains(errors_[0], "cannot open \"" + file_.string() + "\"")) << errors_[0];
    store->SetInt("MIRTEK04maxJsonId", 2);
    for (int frame = 0; frame < 600; ++frame) {
        store->Commit();
        clock_.now += 1.0 / 60;
    }
    EXPECT_TRUE(ReadBytes(file_) == before) << "never written over";
    EXPECT_EQ(errors_.size(), 1u);

    {
        OtherConnection other(file_);
        ASSERT_EQ(other.Exec("DROP TABLE prefs"), SQLITE_OK);  // the player put it right
    }
    clock_.now += platform::SqliteSettingsStore::kLongestPause;
    store->Commit();
    EXPECT_EQ(Open()->All(), (Values{{"MIRTEK04maxJsonId", 2}}));
    EXPECT_EQ(errors_.size(), 1u);
}

}  // namespace

namespace {

using Spot = std::array<int, 3>;

void SaveAt(SqliteSettingsStore& game, Spot cursor, Spot furthest) {
    const char* keys[] = {"MIRTEK04JsonId", "MIRTEK04StageId", "MIRTEK04SectionId", "MIRTEK04maxJsonId", "MIRTEK04maxStageId", "MIRTEK04maxSectionId"};
    for (int i = 0; i < 3; ++i) game.SetInt(keys[i], cursor[std::size_t(i)]);
    for (int i = 0; i < 3; ++i) game.SetInt(keys[i + 3], furthest[std::size_t(i)]);
    game.Commit();
}

Spot CursorOf(const Values& values) {
    auto at = [&](const char* key) { return std::get<int>(values.at(key)); };
    return {at("MIRTEK04JsonId"), at("MIRTEK04StageId"), at("MIRTEK04SectionId")};
}

Spot FurthestOf(const Values& values) {
    auto at = [&](const char* key) { return std::get<int>(values.at(key)); };
    return {at("MIRTEK04maxJsonId"), at("MIRTEK04maxStageId"), at("MIRTEK04maxSectionId")};
}

}  // namespace

// Another game saved a cursor further on than this game's: at 2/2/3 while this one plays at
// 1/1/2, either because the save was locked when this game started or because both play on one
// folder. No save of this game sets that cursor back, however many it makes; once this game goes
// further, its own cursor may go back again as the player replays.
TEST_F(SqliteSettingsStoreTest, ACursorAnotherGameSavedIsNeverSetBack) {
    const Spot ahead = {2, 2, 3};
    const struct {
        const char* what;
        bool lockedAtStart;
        bool otherSettingFirst;  // this game commits another setting after the other game saved
    } cases[] = {{"a lock held past the start's wait", true, false},
                 {"a second game on the same file", false, false},
                 {"a second game's save met by a commit of another setting", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file_.parent_path());
        errors_.clear();
        std::unique_ptr<SqliteSettingsStore> game;
        if (c.lockedAtStart) {
            SaveAt(*Open(), ahead, ahead);
            OtherConnection other(file_);
            ASSERT_EQ(other.LockOut(), SQLITE_OK);
            game = Open();
            EXPECT_TRUE(game->All().empty()) << "the save could not be read";
            other.LetGo();
            clock_.now += 1;
        } else {
            SaveAt(*Open(), {1, 1, 1}, {1, 1, 1});
            game = Open();
            SaveAt(*Open(), ahead, ahead);  // the other game, played on meanwhile
        }
        game->SetMergeRule(SavedProgress::Merge);
        if (c.otherSettingFirst) {
            game->SetString("language", "En");
            game->Commit();
        }
        const Values before = Open()->All();
        for (int section = 2; section <= 4; ++section) {
            SaveAt(*game, {1, 1, section}, {1, 1, section});
            Values stored = Open()->All();
            EXPECT_EQ(CursorOf(stored), ahead) << "after this game saved 1/1/" << section;
            EXPECT_GE(FurthestOf(stored), FurthestOf(before));
        }
        SaveAt(*game, {3, 1, 1}, {3, 1, 1});
        EXPECT_EQ(CursorOf(Open()->All()), (Spot{3, 1, 1}));
        SaveAt(*game, {1, 2, 1}, {3, 1, 1});  // the player replays an earlier stage
        Values stored = Open()->All();
        EXPECT_EQ(CursorOf(stored), (Spot{1, 2, 1})) << "this game's own cursor goes back";
        EXPECT_GE(FurthestOf(stored), FurthestOf(before)) << "never lower";
    }
}

// A lock held by another program after the start holds up no frame: the commit that meets it
// fails at once and is tried again after a pause, the open after a failed start likewise.
TEST_F(SqliteSettingsStoreTest, ALockAfterTheStartHoldsUpNoFrame) {
    SaveAt(*Open(), {1, 1, 3}, {1, 1, 3});
    const Values before = Open()->All();
    for (bool lockedAtStart : {false, true}) {
        SCOPED_TRACE(lockedAtStart ? "locked at the start too" : "locked during play");
        errors_.clear();
        auto other = std::make_unique<OtherConnection>(file_);
        if (lockedAtStart) ASSERT_EQ(other->LockOut(), SQLITE_OK);
        auto game = Open();
        game->SetMergeRule(SavedProgress::Merge);
        if (!lockedAtStart) ASSERT_EQ(other->Exec("BEGIN IMMEDIATE"), SQLITE_OK);  // a writer's lock
        const double sleptAtStart = clock_.slept;
        for (int frame = 0; frame < 600; ++frame) {  // ten seconds of play, a save every second
            if (frame % 60 == 0) SaveAt(*game, {1, 2, 1}, {1, 2, 1});
            else game->Commit();
            clock_.now += 1.0 / 60;
        }
        EXPECT_EQ(clock_.slept, sleptAtStart) << "no frame waited for the lock";
        EXPECT_FALSE(game->WritesKept());
        EXPECT_EQ(errors_.size(), 1u) << ::testing::PrintToString(errors_);
        other.reset();
        clock_.now += SqliteSettingsStore::kLongestPause;
        game->Commit();
        EXPECT_TRUE(game->WritesKept());
        Values stored = Open()->All();
        EXPECT_EQ(FurthestOf(stored), (Spot{1, 2, 1}));
        EXPECT_GE(FurthestOf(stored), FurthestOf(before)) << "never lower";
    }
}

// A pipe, a folder or a pipe in place of the log at the save's name is refused with one line
// before anything opens it (a pipe would block the start); the game plays from memory, and saves
// once a regular file can be made there.
TEST_F(SqliteSettingsStoreTest, AnythingButARegularFileIsRefusedAndTheGamePlaysFromMemory) {
    const struct {
        const char* what;
        const char* suffix;
        bool folder;
        const char* line;
    } cases[] = {{"a pipe", "", false, "it is not a regular file"},
                 {"a folder", "", true, "it is not a regular file"},
                 {"a pipe as the log", "-wal", false, "its journal file is not a regular file"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file_.parent_path());
        fs::create_directories(file_.parent_path());
        errors_.clear();
        const fs::path odd = file_.string() + c.suffix;
        if (c.folder) fs::create_directory(odd);
        else ASSERT_EQ(mkfifo(odd.c_str(), 0600), 0);
        auto game = Open();
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_TRUE(Contains(errors_[0], "\"" + file_.string() + "\"")) << errors_[0];
        EXPECT_TRUE(Contains(errors_[0], c.line)) << errors_[0];
        EXPECT_FALSE(game->WritesKept());
        game->SetInt("MIRTEK04maxJsonId", 2);
        game->Commit();
        EXPECT_EQ(game->GetInt("MIRTEK04maxJsonId"), 2) << "played from memory";
        EXPECT_EQ(fs::status(odd).type(), c.folder ? fs::file_type::directory : fs::file_type::fifo) << "left as it is";
        EXPECT_EQ(errors_.size(), 1u);

        fs::remove(odd);
        clock_.now += SqliteSettingsStore::kLongestPause;
        game->Commit();
        EXPECT_TRUE(game->WritesKept());
        EXPECT_EQ(Open()->GetInt("MIRTEK04maxJsonId"), 2);
    }
}

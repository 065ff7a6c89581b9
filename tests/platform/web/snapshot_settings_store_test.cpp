// The web build's settings store, whose code is plain C++: built here against a snapshot file,
// and a place that refuses to read or write as a browser's storage may.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/saved_progress.h"
#include "platform/web/file_snapshot_place.h"
#include "platform/web/snapshot_settings_store.h"

namespace fs = std::filesystem;
using platform::FileSnapshotPlace;
using platform::SnapshotSettingsStore;
using platform::StoredValue;
using Values = std::map<std::string, StoredValue>;

namespace {

// A place that counts its writes and refuses when told to, with the browser's reason.
struct RefusingPlace : platform::SnapshotPlace {
    bool refuseRead = false, refuseWrite = false;
    int* writes;
    explicit RefusingPlace(int* w) : writes(w) {}
    bool Read(std::string& text, std::string& error) override {
        if (refuseRead) error = "SecurityError: The storage is blocked";
        else text.clear();
        return !refuseRead;
    }
    bool Write(const std::string&, std::string& error) override {
        ++*writes;
        if (refuseWrite) error = "QuotaExceededError: The quota has been exceeded";
        return !refuseWrite;
    }
    bool SetAside(std::string&, std::string& error) override {
        error = "nothing to set aside";
        return false;
    }
};

class SnapshotSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "pinpoint-snapshot-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        dir_ = name;
        file_ = dir_ / "settings.json";
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::unique_ptr<SnapshotSettingsStore> Open(std::unique_ptr<platform::SnapshotPlace> place) {
        return std::make_unique<SnapshotSettingsStore>(std::move(place), [this](const std::string& line) { errors_.push_back(line); });
    }
    std::unique_ptr<SnapshotSettingsStore> Open() { return Open(std::make_unique<FileSnapshotPlace>(file_)); }

    fs::path dir_, file_;
    std::vector<std::string> errors_;
};

TEST_F(SnapshotSettingsStoreTest, CommittedValuesSurviveReopenWithTheirTypes) {
    const Values written = {{"MIRTEK04maxJsonId", 3}, {"neg", -7}, {"big", INT_MAX}, {"language", std::string("Cn")},
                            {"empty", std::string()}, {"digits", std::string("12")}, {"text", std::string("侦探 \"quoted\"\n")}};
    {
        auto store = Open();
        for (const auto& [key, value] : written) {
            if (const int* i = std::get_if<int>(&value)) store->SetInt(key, *i);
            else store->SetString(key, std::get<std::string>(value));
        }
        store->Commit();
    }
    auto again = Open();
    EXPECT_EQ(again->All(), written);
    EXPECT_EQ(again->GetInt("digits"), 0) << "a string is no integer";
    EXPECT_EQ(again->GetString("neg"), "") << "an integer is no string";
    EXPECT_TRUE(errors_.empty());
    EXPECT_FALSE(fs::exists(dir_ / "settings.json.new")) << "the snapshot was renamed into place";
}

TEST_F(SnapshotSettingsStoreTest, WritesWithoutACommitAreLostAndDeleteAllCommitsAsSuch) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->Commit();
        store->SetInt("b", 2);  // the tab closed before the frame ended
    }
    EXPECT_EQ(Open()->All(), (Values{{"a", 1}}));
    {
        auto store = Open();
        store->DeleteAll();
        store->SetString("c", "x");
        store->Commit();
    }
    EXPECT_EQ(Open()->All(), (Values{{"c", std::string("x")}}));
}

TEST_F(SnapshotSettingsStoreTest, AFrameWithoutChangesWritesNothing) {
    int writes = 0;
    auto store = Open(std::make_unique<RefusingPlace>(&writes));
    store->Commit();
    store->SetInt("a", 1);
    store->Commit();
    store->Commit();
    EXPECT_EQ(writes, 1);
}

TEST_F(SnapshotSettingsStoreTest, StorageThatCannotBeOpenedIsSaidOnceAndTheGamePlaysFromMemory) {
    int writes = 0;
    auto place = std::make_unique<RefusingPlace>(&writes);
    place->refuseRead = true;
    auto store = Open(std::move(place));
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0], "Progress will not be kept: the saved progress cannot be read (SecurityError: The storage is blocked).");
    store->SetInt("a", 1);
    store->Commit();
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(store->WritesKept());
    EXPECT_EQ(errors_.size(), 1u);
}

// The browser refuses while its storage is full; once room is made, the next save (or another
// tab's) lands everything the game saved meanwhile, and a later refusal is told again.
TEST_F(SnapshotSettingsStoreTest, AFullQuotaIsSaidOnceAndTheNextSaveAfterRoomIsMadeLands) {
    int writes = 0;
    auto owned = std::make_unique<RefusingPlace>(&writes);
    RefusingPlace* place = owned.get();
    place->refuseWrite = true;
    auto store = Open(std::move(owned));
    for (int i = 0; i < 3; ++i) {
        store->SetInt("a", i);
        store->Commit();
        store->Commit();  // an idle frame tries nothing
    }
    EXPECT_EQ(writes, 3);
    EXPECT_FALSE(store->WritesKept());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0], "Progress is kept in memory only: it cannot be saved (QuotaExceededError: The quota has been exceeded); "
                          "the next save tries again.");
    EXPECT_EQ(store->GetInt("a"), 2);

    place->refuseWrite = false;
    store->Reload();  // another tab saved: there may be room now
    EXPECT_EQ(writes, 4);
    EXPECT_TRUE(store->WritesKept());
    store->SetInt("b", 1);
    store->Commit();
    EXPECT_EQ(writes, 5);
    place->refuseWrite = true;
    store->SetInt("b", 2);
    store->Commit();
    EXPECT_EQ(errors_.size(), 2u) << "a new run of failures is told again";
}

// One stray byte, a lone surrogate, a snapshot of another version, a shape that is not ours: the
// snapshot is kept aside exactly as it was, said once, and the next save never writes over it.
TEST_F(SnapshotSettingsStoreTest, AnUnreadableSnapshotIsKeptAsideAndNeverWrittenOver) {
    const std::string good = R"({"values": {"MIRTEK04maxJsonId": 1, "MIRTEK04maxStageId": 1, "MIRTEK04maxSectionId": 3}})";
    const struct {
        const char* what;
        std::string text;
        const char* why;
    } cases[] = {
        {"a stray byte", good.substr(0, 20) + "\x01" + good.substr(20), "parse_error"},
        {"a byte that is not UTF-8", R"({"values": {"note": ")" + std::string("\xff") + R"("}})", "parse_error"},
        {"a lone surrogate", R"({"values": {"note": "\ud800"}})", "surrogate"},
        {"a lone surrogate as the page's UTF-8 gives it", R"({"values": {"note": ")" + std::string("\xed\xa0\x80") + R"("}})", "parse_error"},
        {"another version", R"({"version": 2, "values": {"MIRTEK04maxJsonId": 1}})", "another version (2)"},
        {"no values", R"({"progress": [1, 1, 3]})", "it holds no settings"},
        {"not an object", R"([1, 1, 3])", "not a snapshot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream(file_, std::ios::binary) << c.text;
        errors_.clear();
        {
            auto store = Open();
            EXPECT_TRUE(store->All().empty());
            EXPECT_TRUE(store->SaveSetAside());
            ASSERT_EQ(errors_.size(), 1u);
            EXPECT_NE(errors_[0].find("it is kept as \"" + file_.string() + ".damaged-1\""), std::string::npos) << errors_[0];
            EXPECT_NE(errors_[0].find(c.why), std::string::npos) << errors_[0];
            store->SetInt("MIRTEK04maxJsonId", 1);
            store->Commit();
        }
        std::ifstream in(file_.string() + ".damaged-1", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text) << "kept byte for byte";
        EXPECT_EQ(Open()->All(), (Values{{"MIRTEK04maxJsonId", 1}}));
        EXPECT_FALSE(fs::exists(file_.string() + ".damaged-2")) << "set aside once";
    }
}

// Where it cannot be set aside, the unreadable snapshot stays where it is and nothing is written.
TEST_F(SnapshotSettingsStoreTest, AnUnreadableSnapshotThatCannotBeSetAsideIsLeftAsItIs) {
    struct Stuck : platform::SnapshotPlace {
        int writes = 0;
        bool Read(std::string& text, std::string&) override { return text = "{\"values\": ", true; }
        bool Write(const std::string&, std::string&) override { return ++writes, true; }
        bool SetAside(std::string&, std::string& error) override { return error = "QuotaExceededError", false; }
    };
    auto owned = std::make_unique<Stuck>();
    Stuck* place = owned.get();
    auto store = Open(std::move(owned));
    store->SetInt("a", 1);
    store->Commit();
    EXPECT_EQ(place->writes, 0);
    EXPECT_FALSE(store->WritesKept());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("nor set aside (QuotaExceededError)"), std::string::npos) << errors_[0];
}

// Values the game never writes read as absent, each with a line naming its key; the rest are read.
TEST_F(SnapshotSettingsStoreTest, OddNumbersReadAsAbsentWithALine) {
    std::ofstream(file_) << R"({"values": {"big": 4294967298, "low": -2147483649, "half": 3.5, "list": [1], "yes": true,
                                "none": null, "max": 2147483647, "min": -2147483648, "ok": "text"}})";
    auto store = Open();
    EXPECT_EQ(store->All(), (Values{{"max", INT_MAX}, {"min", INT_MIN}, {"ok", std::string("text")}}));
    const std::vector<std::string> expected = {
        "Settings: \"big\" holds 4294967298, beyond the range of a 32-bit integer; it reads as absent",
        "Settings: \"half\" holds a fraction (3.5) where a whole number belongs; it reads as absent",
        "Settings: \"list\" holds array, which the game never saves; it reads as absent",
        "Settings: \"low\" holds -2147483649, beyond the range of a 32-bit integer; it reads as absent",
        "Settings: \"none\" holds null, which the game never saves; it reads as absent",
        "Settings: \"yes\" holds boolean, which the game never saves; it reads as absent",
    };
    EXPECT_EQ(errors_, expected);
    store->SetInt("ok", 1);
    store->Commit();
    EXPECT_EQ(errors_.size(), expected.size()) << "told once, however often the snapshot is read";
}

// Two tabs on one storage: the tab opened earlier saves after the other went further. Each save
// reads the snapshot again and merges by the game's rule, so neither lowers the other's furthest
// position nor sets back its cursor; the earlier tab takes the other's progress in on Reload.
TEST_F(SnapshotSettingsStoreTest, TwoTabsNeverLowerEachOthersProgress) {
    auto save = [](SnapshotSettingsStore& tab, Values six) {
        for (auto& [key, value] : six) tab.SetInt(key, std::get<int>(value));
        tab.Commit();
    };
    auto progress = [](int j, int s, int q) {
        return Values{{"MIRTEK04JsonId", j},    {"MIRTEK04StageId", s},    {"MIRTEK04SectionId", q},
                      {"MIRTEK04maxJsonId", j}, {"MIRTEK04maxStageId", s}, {"MIRTEK04maxSectionId", q}};
    };
    {
        auto first = Open();
        first->SetString("Language", "English");
        save(*first, progress(1, 1, 1));
    }
    auto a = Open(), b = Open();
    a->SetMergeRule(SavedProgress::Merge);
    b->SetMergeRule(SavedProgress::Merge);
    save(*b, progress(1, 1, 2));
    save(*b, progress(1, 1, 3));
    const Values before = Open()->All();

    save(*a, progress(1, 1, 2));  // tab A solved one question, not knowing of B's
    Values stored = Open()->All();
    for (auto& [key, value] : progress(1, 1, 3)) EXPECT_EQ(stored[key], value) << key;
    EXPECT_EQ(stored["Language"], StoredValue(std::string("English"))) << "the other settings are kept";
    EXPECT_EQ(a->FileChanges(), 1) << "A reads what B saved";

    save(*a, progress(1, 1, 3));
    save(*b, progress(1, 1, 4));
    EXPECT_EQ(a->FileChanges(), 1);
    a->Reload();
    EXPECT_EQ(a->FileChanges(), 2) << "B's save announced to A";
    EXPECT_EQ(a->GetInt("MIRTEK04maxSectionId"), 4);
    save(*a, progress(1, 1, 3));  // A's player stays at the question in front of them
    stored = Open()->All();
    for (auto& [key, value] : progress(1, 1, 4)) EXPECT_EQ(stored[key], value) << key;
    for (auto& [key, value] : before) EXPECT_GE(stored[key], value) << key << " never lower";
    EXPECT_TRUE(errors_.empty()) << ::testing::PrintToString(errors_);
}

}  // namespace

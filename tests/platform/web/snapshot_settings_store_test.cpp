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
    EXPECT_FALSE(store->keeping());
    EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(SnapshotSettingsStoreTest, AFullQuotaIsSaidOnceAndLaterSavesStayInMemory) {
    int writes = 0;
    auto place = std::make_unique<RefusingPlace>(&writes);
    place->refuseWrite = true;
    auto store = Open(std::move(place));
    for (int i = 0; i < 3; ++i) {
        store->SetInt("a", i);
        store->Commit();
    }
    EXPECT_EQ(writes, 1);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0], "Progress will not be kept: it cannot be saved (QuotaExceededError: The quota has been exceeded).");
    EXPECT_EQ(store->GetInt("a"), 2);
}

TEST_F(SnapshotSettingsStoreTest, AnUnreadableSnapshotStartsAnewAndIsReplacedAtTheNextSave) {
    std::ofstream(file_) << "{\"values\": {\"a\": 1";
    auto store = Open();
    EXPECT_TRUE(store->All().empty());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0].rfind("The saved progress is unreadable and starts anew: ", 0), 0u) << errors_[0];
    EXPECT_TRUE(store->keeping());
    store->SetInt("b", 2);
    store->Commit();
    EXPECT_EQ(Open()->All(), (Values{{"b", 2}}));
}

}  // namespace

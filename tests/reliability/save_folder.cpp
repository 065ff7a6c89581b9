/*
 * Prepares a save folder whose store already holds unrelated settings, then lets checks reopen
 * that store through the same Open, so messages from setup and checks gather in errors.
 */
#include "reliability/save_folder.h"

#include "base/log.h"

namespace reliability {

void SaveFolderTest::SetUp() {
    WriteSaveGameContent(folder);
    saveDir = folder.saveDir();
    database = saveDir / "settings.sqlite";  // where the session keeps it
    auto store = Open();
    for (auto& [key, value] : others) {
        if (const int* n = std::get_if<int>(&value)) store->SetInt(key, *n);
        else store->SetString(key, std::get<std::string>(value));
    }
    store->Commit();
    ASSERT_TRUE(errors.empty());
}

std::unique_ptr<platform::SqliteSettingsStore> SaveFolderTest::Open() {
    // The callback holds this, so the store must not outlive the fixture.
    return std::make_unique<platform::SqliteSettingsStore>(database, [this](const std::string& line) { errors.push_back(line); });
}

::testing::AssertionResult SaveFolderTest::OthersKept(const std::map<std::string, platform::StoredValue>& values) const {
    for (auto& [key, value] : others) {
        auto it = values.find(key);
        if (it == values.end()) return ::testing::AssertionFailure() << "lost \"" << key << "\"";
        // The stored type counts too: the number 1 coming back as the text "1" is a change.
        if (it->second != value) return ::testing::AssertionFailure() << "changed \"" << key << "\"";
    }
    return ::testing::AssertionSuccess();
}

std::optional<Progress> SaveFolderTest::StoredProgress() { return ProgressOf(Open()->All()); }

}  // namespace reliability

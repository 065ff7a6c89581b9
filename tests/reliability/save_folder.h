#pragma once
// A test's save folder with the game's content beside it, already holding the player's other
// settings, which no failure may take away.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sqlite/sqlite_settings_store.h"
#include "reliability/save_game.h"

namespace reliability {

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override;

    // The store as the next start of the game opens it; its lines go to errors.
    std::unique_ptr<platform::SqliteSettingsStore> Open();
    // The settings that were there before any test game ran, unchanged.
    ::testing::AssertionResult OthersKept(const std::map<std::string, platform::StoredValue>& values) const;
    std::optional<Progress> StoredProgress();

    testing_support::ContentFolder folder;
    std::filesystem::path saveDir, database;
    std::vector<std::string> errors;
    const std::map<std::string, platform::StoredValue> others = {
        {"language", std::string("En")}, {"Language", std::string("English")}, {"MIRTEK04isShow", 1}, {"note", std::string("玩家的笔记")}};
};

}  // namespace reliability

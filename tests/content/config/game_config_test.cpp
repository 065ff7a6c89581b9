// The build settings file: found in the first content folder that has one, read by sections,
// and reported with its file and key when broken.
#include <gtest/gtest.h>

#include "content/config/game_config.h"
#include "support/content_folder.h"

namespace {

using platform::ConfigError;
using platform::GameConfig;

TEST(GameConfig, TheFirstFolderWithTheFileWinsWhole) {
    testing_support::ContentFolder over, shipped, empty;
    shipped.Write("config/game.json", R"({"ads": {"GdtAd": {"App_ID": "1", "Video_ID": "2"}}, "store": {"Openlevel": 3}})");
    over.Write("config/game.json", R"({"ads": {"GdtAd": {"App_ID": "9"}}})");
    // The list is the search order. The empty folder is passed over, and the search ends at the
    // second, so the shipped Video_ID must not show through.
    auto config = GameConfig::Load({empty.root(), over.root(), shipped.root()});
    auto gdt = config.Section("ads/GdtAd");
    EXPECT_EQ(gdt.String("App_ID"), "9");
    EXPECT_EQ(gdt.String("Video_ID"), std::nullopt) << "files are not merged";
    EXPECT_EQ(config.source(), (over.root() / "config/game.json").string());
    EXPECT_EQ(GameConfig::Load({shipped.root()}).Section("store").Int("Openlevel"), 3);
}

// A missing file is no error, and a missing section reads as an empty one, so callers can chain
// Section and a getter without checking first.
TEST(GameConfig, NoFileAndMissingSectionsGiveNothing) {
    testing_support::ContentFolder empty;
    auto config = GameConfig::Load({empty.root()});
    EXPECT_EQ(config.source(), "");
    EXPECT_EQ(config.Section("ads/GdtAd").String("App_ID"), std::nullopt);
    EXPECT_FALSE(config.Section("ads").Has("GdtAd"));
}

TEST(GameConfig, ValuesOfTheWrongKindNameFileAndKey) {
    // Each value breaks one rule. 3000000000 is a whole number but exceeds 2147483647, the largest
    // 32-bit int, so Int must refuse it rather than wrap it.
    auto config = GameConfig::Parse(R"({"ads": {"GdtAd": {"App_ID": 12, "on": "yes", "n": 3000000000}, "list": [1]}})", "game.json");
    struct Case {
        std::function<void()> read;
        const char* message;
    };
    // The first three fail when the value is read and name the key; the last fails in Section
    // itself, because a list cannot be entered.
    const Case cases[] = {
        {[&] { config.Section("ads/GdtAd").String("App_ID"); }, "game.json: /ads/GdtAd/App_ID should be a text \"...\", found 12"},
        {[&] { config.Section("ads/GdtAd").Bool("on"); }, "game.json: /ads/GdtAd/on should be true or false, found \"yes\""},
        {[&] { config.Section("ads/GdtAd").Int("n"); }, "game.json: /ads/GdtAd/n should be a whole number, found 3000000000"},
        {[&] { config.Section("ads/list"); }, "game.json: /ads/list is not a section {...}"},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            // This only records a failure and throws no ConfigError, so the catch below cannot
            // swallow it.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const ConfigError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(GameConfig, BrokenTextNamesTheLine) {
    try {
        GameConfig::Parse("{\n  \"ads\": {,\n}", "game.json");
        ADD_FAILURE() << "no error";
    } catch (const ConfigError& e) {
        // A search from position 0 that returns 0 means "starts with". The stray comma is on the
        // second line; the wording after that prefix is left open.
        EXPECT_EQ(std::string(e.what()).rfind("game.json: line 2", 0), 0u) << e.what();
    }
    // This is valid JSON, so the error comes from the shape of the top level and not from the
    // parser.
    EXPECT_THROW(GameConfig::Parse("[1, 2]", "game.json"), ConfigError) << "the top is an object of sections";
}

}  // namespace

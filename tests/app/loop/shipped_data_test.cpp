// The game's data is found where an installed game, a build in the tree or PINPOINT_DATA puts it,
// and a missing data folder is said plainly instead of opening an empty game.
#include "app/loop/shipped_data.h"

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "support/content_folder.h"

namespace {

namespace fs = std::filesystem;
using app::FindShippedData;
using app::ShippedDataMissing;
using app::ShippedDataPlaces;

// A prefix with an installed binary and, when asked, its data; a tree with its own data folder.
struct Places {
    testing_support::ContentFolder folder;
    fs::path prefix = folder.root() / "usr";
    fs::path tree = folder.root() / "src" / "data";
    fs::path other = folder.root() / "mine";
    fs::path build = folder.root() / "src" / "build";

    void Data(const fs::path& at) { folder.Write(fs::relative(at / "Scenes" / "Main.json", folder.root()).string(), "{}"); }
    // The binary installed in the prefix, or run in the build folder it was built in.
    ShippedDataPlaces Of(bool environment, bool inBuild = false) const {
        ShippedDataPlaces p;
        if (environment) p.environment = other;
        p.executable = inBuild ? build / "src" / "pinpoint" : prefix / "bin" / "pinpoint";
        p.compiledIn = tree;
        p.buildTree = build;
        return p;
    }
};

TEST(ShippedData, TheFirstPlaceHoldingTheGameWins) {
    struct Case {
        const char* what;
        bool environment, inOther, installed, inTree, inBuild;
        const char* expect;  // "other", "installed", "tree"
    } cases[] = {
        {"PINPOINT_DATA comes first", true, true, true, true, false, "other"},
        {"an installed game uses its own data", false, false, true, true, false, "installed"},
        {"a build in the tree uses the tree's", false, false, false, true, true, "tree"},
        {"a build in the tree with a prefix's data beside it", false, false, true, true, true, "tree"},
    };
    for (const Case& c : cases) {
        Places places;
        if (c.inOther) places.Data(places.other);
        if (c.installed) places.Data(places.prefix / "share" / "pinpoint");
        if (c.inTree) places.Data(places.tree);
        const std::string e = c.expect;
        const fs::path want = e == "other" ? places.other : e == "installed" ? places.prefix / "share" / "pinpoint" : places.tree;
        EXPECT_EQ(FindShippedData(places.Of(c.environment, c.inBuild)), want) << c.what;
    }
}

TEST(ShippedData, AFolderWithoutTheMainSceneIsNotTheGamesData) {
    Places places;
    fs::create_directories(places.prefix / "share" / "pinpoint" / "Resources");  // an empty or half-removed install
    places.Data(places.tree);
    EXPECT_EQ(FindShippedData(places.Of(false, true)), places.tree);
}

// An installed binary looks beside itself only: the tree it was built from is the packager's,
// not the player's, even when it is still there.
TEST(ShippedData, AnInstalledGameWithoutItsDataNeverPlaysTheTreeItWasBuiltFrom) {
    Places places;
    fs::create_directories(places.prefix / "share" / "pinpoint" / "Resources");
    places.Data(places.tree);
    try {
        FindShippedData(places.Of(false));
        FAIL() << "the installed data is missing";
    } catch (const ShippedDataMissing& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find((places.prefix / "share" / "pinpoint").string()), std::string::npos) << m;
        EXPECT_EQ(m.find(places.tree.string()), std::string::npos) << m;
    }
    ShippedDataPlaces unbuilt = places.Of(false, true);
    unbuilt.buildTree.clear();  // the package's build names no build folder
    EXPECT_THROW(FindShippedData(unbuilt), ShippedDataMissing);
}

TEST(ShippedData, NoDataIsSaidWithTheFoldersLookedIn) {
    Places places;
    try {
        FindShippedData(places.Of(false, true));
        FAIL() << "no folder holds data";
    } catch (const ShippedDataMissing& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find((places.build / "share" / "pinpoint").string()), std::string::npos) << m;
        EXPECT_NE(m.find(places.tree.string()), std::string::npos) << m;
        EXPECT_NE(m.find("PINPOINT_DATA"), std::string::npos) << m;
    }
}

TEST(ShippedData, APinpointDataWithoutTheGameIsAnErrorNotAFallBack) {
    Places places;
    places.Data(places.tree);  // another copy would serve, but the player asked for this folder
    try {
        FindShippedData(places.Of(true));
        FAIL() << "PINPOINT_DATA holds no data";
    } catch (const ShippedDataMissing& e) {
        EXPECT_NE(std::string(e.what()).find(places.other.string()), std::string::npos) << e.what();
    }
}

TEST(ShippedData, TheGameSaysSoAndStops) {
    Places places;
    fs::path script = places.folder.root() / "script.txt";
    places.folder.Write("script.txt", "frames 1\n");
    const std::string errors = (places.folder.root() / "stderr.txt").string();
    const std::string command = "PINPOINT_DATA='" + places.other.string() + "' '" + PINPOINT_BINARY +
                                "' --headless --script '" + script.string() + "' >/dev/null 2>'" + errors + "'";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    FILE* f = std::fopen(errors.c_str(), "r");
    ASSERT_TRUE(f);
    char line[1024] = {};
    std::fgets(line, sizeof line, f);
    std::fclose(f);
    EXPECT_NE(std::string(line).find("holds no game data"), std::string::npos) << line;
}

}  // namespace

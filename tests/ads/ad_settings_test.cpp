// Ad identifiers and routes come from the build settings file; the shipped one holds digit
// strings of the networks' lengths.
#include <algorithm>

#include "ad_fixture.h"
#include "app/loop/command_line.h"
#include "content/config/game_config.h"

namespace {

using ads_test::AdFixture;
using ads_test::AdScene;
using ads_test::Calls;
using ads_test::Lines;

class AdSettings : public AdFixture {};

// The config names only some fields of each section, so the expected calls mix its values with
// those the scene's bridge objects carry.
TEST_F(AdSettings, TheConfigFileReplacesWhatTheSceneSetAndLeavesTheRest) {
    folder.Write("config/game.json", R"({"ads": {
        "AdmobInterface": {"Banner": "GDT"},
        "GdtAd": {"App_ID": "1111111111", "Native_ID": "9999999999999999"},
        "TtadManager": {"appid": "7777777", "splash": "0", "reward_video_Id_V": "888888888"}}})");
    Open(AdScene{});
    s->Frames(1);
    auto calls = Take().javaCalls;
    auto init = [&](std::size_t size) {
        // Both bridges call "Init", so they are told apart by the number of arguments, 5 or 10;
        // the method's name takes the first place in each call, hence the one added.
        auto it = std::find_if(calls.begin(), calls.end(), [&](auto& c) { return c[0] == "Init" && c.size() == size + 1; });
        // An absent call gives an empty list, so the comparison fails with a readable difference
        // and the end iterator is not read.
        return it == calls.end() ? std::vector<std::string>{} : *it;
    };
    // The first and the last identifier come from the config, the three between them from the
    // scene.
    EXPECT_EQ(init(5), (std::vector<std::string>{"Init", "1111111111", "2000000000000002", "3000000000000003", "4000000000000004",
                                                 "9999999999999999"}));
    // The config's reward_video_Id_V arrives as the eighth argument, while the three identifiers
    // starting with 9 are the scene's.
    EXPECT_EQ(init(10), (std::vector<std::string>{"Init", "7777777", "0", "900000001", "900000002", "900000003", "0", "0",
                                                  "888888888", "0", "0"}));
    SettleStartUp();
    facade().ShowBanner();
    facade().ShowRect();
    // The scene routes everything to CSJ. The config moves the banner to GDT, and the rectangle,
    // which it does not mention, stays with CSJ.
    EXPECT_EQ(Take().javaCalls, (Calls{{"ShowBanner"}, {"BannerloadExpressAd_600_500_custom"}}));
}

TEST_F(AdSettings, ABrokenConfigFileIsReportedAndTheBridgesStayOffline) {
    // App_ID is a bare number here where a text is required. The scene has only the GDT bridge, so
    // a single error is expected.
    folder.Write("config/game.json", "{\"ads\": {\"GdtAd\": {\"App_ID\": 1110452371}}}");
    Open(AdScene{.csj = false});
    s->Frames(1);
    auto report = Take();
    EXPECT_EQ(report.javaCalls, Calls{});
    // Stops the test on any other count, as the next line reads the first error.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("game.json: /ads/GdtAd/App_ID should be a text"), std::string::npos) << report.errors[0];
}

// Reads the shipped data folder directly, without a scene or a session.
TEST(ShippedAdSettings, IdentifiersAreDigitStringsOfTheNetworksLengths) {
    auto ads = platform::GameConfig::Load({app::ShippedData()}).Section("ads");
    struct Id {
        const char* section;
        const char* key;
        std::size_t digits;  // 0: the placement is not used, "0"
    };
    const Id ids[] = {
        {"GdtAd", "App_ID", 10},           {"GdtAd", "Banner_ID", 16},
        {"GdtAd", "Inters_ID", 16},        {"GdtAd", "Video_ID", 16},
        {"GdtAd", "Native_ID", 16},        {"TtadManager", "appid", 7},
        {"TtadManager", "splash", 0},      {"TtadManager", "bannerId_600_500", 9},
        {"TtadManager", "bannerId_600_90", 9}, {"TtadManager", "interaction_Id", 9},
        {"TtadManager", "information_Id", 0},  {"TtadManager", "reward_video_Id_H", 0},
        {"TtadManager", "reward_video_Id_V", 9}, {"TtadManager", "fullScreen_video_Id_H", 0},
        {"TtadManager", "fullScreen_video_Id_V", 0},
    };
    for (const Id& id : ids) {
        SCOPED_TRACE(std::string(id.section) + "/" + id.key);
        auto value = ads.Section(id.section).String(id.key);
        ASSERT_TRUE(value.has_value());
        // An unused placement must be exactly "0"; the length check below would wrongly ask for an
        // empty text.
        if (id.digits == 0) {
            EXPECT_EQ(*value, "0");
            continue;
        }
        EXPECT_EQ(value->size(), id.digits);
        EXPECT_EQ(value->find_first_not_of("0123456789"), std::string::npos);
        // Since "0" marks an unused placement, a padded value such as "0000000" must not pass as
        // an identifier.
        EXPECT_NE(value->front(), '0');
    }
    for (const char* route : {"Banner", "CP", "INFO", "VIDEO"}) {
        auto value = ads.Section("AdmobInterface").String(route);
        ASSERT_TRUE(value.has_value()) << route;
        // The spelling must be exact, because the facade makes no call for a route such as "csj"
        // or "CSJ ".
        EXPECT_TRUE(*value == "GDT" || *value == "CSJ") << route << " = " << *value;
    }
}

}  // namespace

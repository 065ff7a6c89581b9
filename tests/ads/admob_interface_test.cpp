// The ad facade: which bridge call each request becomes for each route value, the
// interstitial cap, and the single facade that outlives a scene reload.
#include <functional>

#include "ad_fixture.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace {

using ads::AdmobInterface;
using ads_test::AdFixture;
using ads_test::AdScene;
using ads_test::Calls;
using ads_test::Lines;

// One kind of request, with the Java method and the log line expected of it on each network.
struct Operation {
    const char* name;
    std::function<void(AdmobInterface&)> request;
    const char* gdtMethod;
    const char* gdtLog;
    const char* csjMethod;
    const char* csjLog;
};

// Makes six requests so that this row, like the others, ends in one call: the first five are
// swallowed.
void Interstitial(AdmobInterface& a) {
    for (int i = 0; i < 6; ++i) a.ShowInterstitialIE();  // the sixth gets through the cap
}

// The test suite below picks rows by index, so its range must grow with this table. The names
// become part of the test names and must stay unique and free of spaces.
const Operation kOperations[] = {
    {"ShowBanner", [](AdmobInterface& a) { a.ShowBanner(); }, "ShowBanner", "ad ShowBanner", "BannerloadExpressAd_600_90", "ad banner"},
    {"HideBanner", [](AdmobInterface& a) { a.HideBanner(); }, "HidBanner", "ad HidBanner", "CloseBanner600_90", "ad banner"},
    {"ShowRect", [](AdmobInterface& a) { a.ShowRect(); }, "ShowNativeFK", "ad ShowNative", "BannerloadExpressAd_600_500_custom",
     "ad banner"},
    {"HiddenShowRect", [](AdmobInterface& a) { a.HiddenShowRect(); }, "HidNativeFK", "ad HidNative", "CloseBanner600_500_custom",
     "ad banner"},
    {"ShowInterstitialIE", Interstitial, "ShowInters", "ad ShowInters", "InteractionloadAd", "ad inter"},
    {"ShowRewardVideo", [](AdmobInterface& a) { a.ShowRewardVideo([] {}); }, "ShowReward", "ad ShowReward", "VRewardVideo", "ad video"},
};

class Routing : public AdFixture, public ::testing::WithParamInterface<std::tuple<int, const char*>> {};

TEST_P(Routing, EachRequestBecomesOneCallOfTheNetworkItsRouteNames) {
    const Operation& op = kOperations[std::get<0>(GetParam())];
    const std::string route = std::get<1>(GetParam());
    // Every route field holds the value under test; the other kinds' requests are not made.
    Open(AdScene{.banner = route, .cp = route, .info = route, .video = route});
    SettleStartUp();
    op.request(facade());
    auto report = Take();
    Calls calls;
    Lines log;
    // A route that is neither of the two leaves both lists empty, so the test then expects no
    // call, no log line and no error.
    if (route == "GDT") calls = {{op.gdtMethod}}, log = {op.gdtLog};
    if (route == "CSJ") calls = {{op.csjMethod}}, log = {op.csjLog};
    EXPECT_EQ(report.javaCalls, calls) << op.name << " on \"" << route << "\"";
    EXPECT_EQ(report.log, log);
    EXPECT_EQ(report.errors, Lines{});
}

// Six operations times seven routes make 42 tests. The last five routes match no network: wrong
// case, an empty text, a trailing space and an unknown name.
INSTANTIATE_TEST_SUITE_P(EveryOperationAndRoute, Routing,
                         ::testing::Combine(::testing::Range(0, 6), ::testing::Values("GDT", "CSJ", "csj", "gdt", "", "CSJ ", "Admob")),
                         [](const auto& info) {
                             std::string route = std::get<1>(info.param);
                             // Test names may hold only letters, digits and underscores, so "CSJ "
                             // becomes "CSJ_" and stays distinct from "CSJ". The empty route gets
                             // a word of its own.
                             for (char& c : route)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return std::string(kOperations[std::get<0>(info.param)].name) + "_" + (route.empty() ? "empty" : route);
                         });

class Facade : public AdFixture {};

TEST_F(Facade, RoutesAreIndependentPerAdKind) {
    Open(AdScene{.banner = "GDT", .cp = "CSJ", .info = "CSJ", .video = "GDT"});
    SettleStartUp();
    facade().ShowBanner();
    facade().ShowRect();
    facade().ShowRewardVideo([] {});
    // The calls are compared in the order of the requests. The interstitial's route is set but not
    // used here.
    EXPECT_EQ(Take().javaCalls, (Calls{{"ShowBanner"}, {"BannerloadExpressAd_600_500_custom"}, {"ShowReward"}}));
}

TEST_F(Facade, TheSixthAndTwelfthInterstitialRequestsGetThrough) {
    Open();
    SettleStartUp();
    std::vector<int> shown;
    for (int request = 1; request <= 18; ++request) {
        facade().ShowInterstitialIE();
        // Taking the report after every request ties a call to the request that caused it; one
        // report at the end would give only their number.
        if (!Take().javaCalls.empty()) shown.push_back(request);
    }
    EXPECT_EQ(shown, (std::vector<int>{6, 12, 18}));
}

// The count restarts when the sixth request gets through the cap, whether or not a network then
// receives it.
TEST_F(Facade, AnInterstitialRouteToNoNetworkStillRestartsTheCount) {
    Open(AdScene{.cp = "none"});
    SettleStartUp();
    for (int i = 0; i < 6; ++i) facade().ShowInterstitialIE();
    EXPECT_EQ(facade().AdOnFial, 0);
    // The route is changed on the living facade, so the count carries over. Had it not restarted,
    // a call would come before the sixth request from here.
    facade().CP = "CSJ";
    for (int i = 0; i < 5; ++i) facade().ShowInterstitialIE();
    EXPECT_EQ(Take().javaCalls, Calls{}) << "five more are swallowed after the reset";
    facade().ShowInterstitialIE();
    EXPECT_EQ(Take().javaCalls, (Calls{{"InteractionloadAd"}}));
}

TEST_F(Facade, DefaultsRouteEveryKindToCsj) {
    // The facade is given only its bridge's path and no route fields, so the routes used are the
    // class's own defaults.
    Open(R"({"objects": [{"name": "Ads", "components": [{"type": "AdmobInterface", "ttad": "Csj"}],
               "children": [{"name": "Csj", "components": [{"type": "TtadManager"}]}]}]})",
         true);
    SettleStartUp();
    facade().ShowBanner();
    facade().ShowRect();
    facade().ShowRewardVideo([] {});
    EXPECT_EQ(Take().javaCalls, (Calls{{"BannerloadExpressAd_600_90"}, {"BannerloadExpressAd_600_500_custom"}, {"VRewardVideo"}}));
}

TEST_F(Facade, ARouteToABridgeTheSceneLacksIsReportedAndGoesNoFurther) {
    // Leaves out both the bridge object and the facade's path to it, while the CSJ bridge stays in
    // the scene.
    Open(AdScene{.banner = "GDT", .gdt = false});
    SettleStartUp();
    // As from a screen's handler: the engine reports the failure and the game goes on.
    s->engine().Guard("OnCloseBtn", [&] { facade().ShowBanner(); });
    auto report = Take();
    // The request does not fall back to the CSJ bridge.
    EXPECT_EQ(report.javaCalls, Calls{});
    EXPECT_EQ(report.errors, Lines{"the ad facade has no GDT bridge (gdt) for route \"GDT\""});
}

}  // namespace

// A change of language reloads the scene: the first facade stays in service with its count
// and its bridges, and the facade the reloaded scene brings goes before its bridges wake.
#include "ad_fixture.h"
#include "app/headless/state_report.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace {

using ads_test::AdFixture;
using ads_test::AdScene;
using ads_test::Calls;
using ads_test::Lines;

class FacadeReload : public AdFixture {
protected:
    // Counts the root objects of that name. Roots already marked destroyed are skipped, as they
    // can still be in the list.
    int FacadeObjects() {
        int n = 0;
        for (auto& r : s->engine().scene().roots()) n += !r->destroyed && r->name() == "AdmobInterface";
        return n;
    }
};

TEST_F(FacadeReload, TheFirstFacadeSurvivesWithItsCountAndBridges) {
    Open();
    SettleStartUp();
    ads::AdmobInterface* first = &facade();
    // The sixth call is the one that reaches the activity: three here, two after the reload, then
    // one more. A count begun again at the reload would have reached only 3 by then.
    for (int i = 0; i < 3; ++i) facade().ShowInterstitialIE();
    s->engine().ReloadScene();
    // Enough for a reloaded bridge to wake and start, the moments at which `GetInstance` and
    // `Init` would be called.
    s->Frames(3);
    EXPECT_EQ(ads::AdmobInterface::instance, first);
    EXPECT_EQ(FacadeObjects(), 1);
    EXPECT_EQ(Take().javaCalls, Calls{}) << "the reloaded scene's bridges never reach the activity";
    for (int i = 0; i < 2; ++i) facade().ShowInterstitialIE();
    EXPECT_EQ(Take().javaCalls, Calls{}) << "the count went on from 3";
    facade().ShowInterstitialIE();
    facade().ShowBanner();
    EXPECT_EQ(Take().javaCalls, (Calls{{"InteractionloadAd"}, {"BannerloadExpressAd_600_90"}}));
}

TEST_F(FacadeReload, TheKeptBridgeStillDeliversTheReward) {
    Open();
    SettleStartUp();
    s->engine().ReloadScene();
    s->Frames(3);
    int rewarded = 0;
    facade().ShowRewardVideo([&] { ++rewarded; });
    app::Reward(*s);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(Take().errors, Lines{});
}

TEST_F(FacadeReload, BridgesOutsideTheFacadesObjectAreDroppedNotCalledAfterTheyAreGone) {
    // Here the bridges are not part of the object that survives the reload, so the facade stays
    // while its bridges go with the old scene.
    Open(AdScene{.bridgesBelowFacade = false});
    SettleStartUp();
    s->engine().ReloadScene();
    s->Frames(3);
    auto report = Take();
    EXPECT_EQ(report.javaCalls.at(0), (std::vector<std::string>{"GetInstance", "TtadManager"}))
        << "bridges of the reloaded scene run their start-up again";
    // The facade must notice that its bridge is gone instead of calling it. The failure then comes
    // out as an error line in the report, which the test reads.
    s->engine().Guard("OnCloseBtn", [&] { facade().ShowBanner(); });
    EXPECT_EQ(Take().errors, Lines{"the ad facade has no CSJ bridge (ttad) for route \"CSJ\""});
}

}  // namespace

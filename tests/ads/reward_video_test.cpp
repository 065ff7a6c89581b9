// The rewarded video from the facade to the activity's reward message and back to the screen's
// callback: which callback runs, and how often, on each network.
#include "ad_fixture.h"
#include "app/headless/state_report.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace {

using ads_test::AdFixture;
using ads_test::AdScene;
using ads_test::Calls;
using ads_test::Lines;

class RewardVideo : public AdFixture {
protected:
    // Opens a scene afresh at each call, so a test that loops over routes starts every round with
    // no callback left from the round before.
    void OpenWithVideoOn(const std::string& route, bool activity = true) {
        Open(AdScene{.video = route}, activity);
        SettleStartUp();
    }
    // The activity reports a video watched to its end (the driver's `reward`).
    void Reward() { app::Reward(*s); }
    // Counters the callbacks raise. They are members, so they outlive a callback that a bridge
    // keeps after the requesting statement has ended; tests that loop over routes reset the ones
    // they use.
    int first = 0, second = 0;
};

TEST_F(RewardVideo, OnlyTheLastRequestsCallbackIsRewarded) {
    for (const char* route : {"CSJ", "GDT"}) {
        SCOPED_TRACE(route);
        first = second = 0;
        OpenWithVideoOn(route);
        facade().ShowRewardVideo([&] { ++first; });
        facade().ShowRewardVideo([&] { ++second; });
        EXPECT_EQ(second, 0) << "nothing runs before the activity reports";
        Reward();
        EXPECT_EQ(first, 0);
        EXPECT_EQ(second, 1);
    }
}

TEST_F(RewardVideo, GdtRunsItsCallbackOnEveryReportCsjOnlyOnTheFirst) {
    struct Case {
        const char* route;
        int runs;
        Lines log;
    };
    // Two reports follow one request. GDT keeps its callback, so it logs the request and then one
    // line a report, three in all. CSJ gives its callback up at the first report, so the second
    // finds nothing to run and its log holds the request alone.
    const Case cases[] = {
        {"GDT", 2, {"ad ShowReward", "激励视频回调", "激励视频回调"}},
        {"CSJ", 1, {"ad video"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        first = 0;
        OpenWithVideoOn(c.route);
        facade().ShowRewardVideo([&] { ++first; });
        Reward();
        Reward();
        EXPECT_EQ(first, c.runs);
        auto report = Take();
        EXPECT_EQ(report.log, c.log);
        EXPECT_EQ(report.errors, Lines{});
    }
}

TEST_F(RewardVideo, AReportWithNoStoredCallbackRunsNothing) {
    // No video is requested, so the report meets a bridge whose callback was never set.
    OpenWithVideoOn("CSJ");
    Reward();
    auto report = Take();
    EXPECT_EQ(report.log, Lines{});
    EXPECT_EQ(report.errors, Lines{}) << "both bridges took the message";
}

TEST_F(RewardVideo, ARouteNamingNeitherNetworkRequestsNothingAndNeverRewards) {
    // Route names are compared by case: "csj" is not "CSJ" and "Gdt" is not "GDT".
    for (const char* route : {"csj", "Gdt", ""}) {
        SCOPED_TRACE(route);
        first = 0;
        OpenWithVideoOn(route);
        facade().ShowRewardVideo([&] { ++first; });
        // The message is sent all the same, to show that the refused request left no callback
        // behind.
        Reward();
        EXPECT_EQ(first, 0);
        EXPECT_EQ(Take().javaCalls, Calls{});
    }
}

TEST_F(RewardVideo, WithoutAnActivityNothingIsStoredOrEverRun) {
    for (const char* route : {"CSJ", "GDT"}) {
        SCOPED_TRACE(route);
        first = 0;
        OpenWithVideoOn(route, false);
        // The bridges exist without an activity and can take messages, so a callback stored by
        // this request would run when the message arrives.
        facade().ShowRewardVideo([&] { ++first; });
        // The reward message all the same, as if something sent it.
        for (const char* bridge : {"GdtAd", "TtadManager"})
            s->engine().SendMessage(*s->engine().scene().FindByName(bridge), "TestBackCall");
        EXPECT_EQ(first, 0);
        auto report = Take();
        EXPECT_EQ(report.log, Lines{});
        EXPECT_EQ(report.errors, Lines{});
    }
}

TEST_F(RewardVideo, ACallbackMayAskForTheNextVideo) {
    for (const char* route : {"CSJ", "GDT"}) {
        SCOPED_TRACE(route);
        first = second = 0;
        OpenWithVideoOn(route);
        // The inner request stores a new callback while the old one is still running. A bridge
        // that emptied its store after the call would lose it. Report one runs `first` and stores
        // the inner callback; report two runs `second`.
        facade().ShowRewardVideo([&] {
            ++first;
            facade().ShowRewardVideo([&] { ++second; });
        });
        Reward();
        Reward();
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 1) << "the video asked for inside the callback keeps its own callback";
    }
}

}  // namespace

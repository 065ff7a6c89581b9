// How each bridge reaches the activity, hands it its identifiers and preloads its ads, at the
// frames the schedule gives (a frame is 1/60 s; the bridge wakes at load, before frame 1, and
// starts in frame 1).
#include <map>

#include "ad_fixture.h"
#include "ads/gdt_ad.h"
#include "ads/ttad_manager.h"
#include "engine/engine.h"

namespace {

using ads_test::AdFixture;
using ads_test::AdScene;
using ads_test::Calls;
using ads_test::Lines;

using Frames = std::map<std::string, std::vector<long>>;

class BridgeStartUp : public AdFixture {
protected:
    // Every call of the first three seconds, with the frame it was made in.
    Frames CallFrames(Calls* calls = nullptr, Lines* log = nullptr) {
        Frames frames;
        // Frame 0 is read before anything is stepped, so calls made while the scene loads are
        // filed under 0. The loop then runs 180 frames, which is 3 seconds.
        for (long frame = 0; frame <= 180; ++frame) {
            if (frame > 0) s->Frames(1);
            auto report = Take();
            for (auto& c : report.javaCalls) {
                // A method called twice gets two entries, in order. The map loses the order
                // between different methods, so `calls` keeps that.
                frames[c.at(0)].push_back(frame);
                if (calls) calls->push_back(c);
            }
            if (log) log->insert(log->end(), report.log.begin(), report.log.end());
        }
        return frames;
    }
    // Rounds to the nearest frame, so a product a hair below a whole number is not cut down:
    // After(1, 0.3) is 1 + 18 = 19.
    static long After(long start, double seconds) { return start + std::lround(seconds * 60); }
};

TEST_F(BridgeStartUp, GdtInitialisesWhenItStartsThenPreloadsAtFixedTimes) {
    Open(AdScene{.csj = false});
    Calls calls;
    Lines log;
    Frames frames = CallFrames(&calls, &log);
    // The delays run from the start in frame 1, not from the wake in frame 0: 0.3, 1.2, 1.5 and 2
    // seconds fall on frames 19, 73, 91 and 121.
    const long start = 1;
    // The whole map is compared, so an extra call within the three seconds fails the test as
    // surely as a missing or late one.
    EXPECT_EQ(frames, (Frames{{"Init", {start}},
                              {"InitBanner", {After(start, 0.3)}},
                              {"InitRward", {After(start, 1.2)}},
                              {"InitNativeFK", {After(start, 1.5)}},
                              {"InitInters", {After(start, 2)}}}));
    EXPECT_EQ(calls, (Calls{{"Init", "1000000001", "2000000000000002", "3000000000000003", "4000000000000004", "5000000000000005"},
                            {"InitBanner"},
                            {"InitRward", "GdtAd"},
                            {"InitNativeFK", "0", "0", "0", "0", "0", "0"},
                            {"InitInters"}}));
    // Four lines for five calls: `Init` leaves no line in the log.
    EXPECT_EQ(log, (Lines{"ad InitBanner", "ad InitRward", "ad InitNative", "ad InitInters"}));
}

TEST_F(BridgeStartUp, CsjInitialisesWhenItWakesThenPreloadsTheVideoTwice) {
    Open(AdScene{.gdt = false});
    Calls calls;
    Lines log;
    Frames frames = CallFrames(&calls, &log);
    // Counted from the wake, 0.2, 0.5, 0.8, 1 and 2 seconds fall on frames 12, 30, 48, 60 and 120.
    const long wake = 0;
    EXPECT_EQ(frames, (Frames{{"GetInstance", {wake}},
                              {"Init", {wake}},
                              {"Init_Banner600_90", {After(wake, 0.2)}},
                              {"Init_Banner600_500", {After(wake, 0.5)}},
                              {"Init_Interaction", {After(wake, 0.8)}},
                              {"Init_VRewardVideo", {After(wake, 1), After(wake, 2)}}}));
    EXPECT_EQ(calls, (Calls{{"GetInstance", "TtadManager"},
                            {"Init", "5000001", "0", "900000001", "900000002", "900000003", "0", "0", "900000004", "0", "0"},
                            {"Init_Banner600_90", "0", "0", "0", "350"},
                            {"Init_Banner600_500", "280", "245", "0", "0", "0", "30"},
                            {"Init_Interaction"},
                            {"Init_VRewardVideo", "TtadManager"},
                            {"Init_VRewardVideo", "TtadManager"}}));
    // Seven calls but five lines, as many as there are preloads: `GetInstance` and `Init` add
    // none.
    EXPECT_EQ(log, (Lines{"ad banner", "ad banner", "ad video", "ad video", "ad video"}));
}

TEST_F(BridgeStartUp, WithoutAnActivityNothingIsCalledScheduledOrLogged) {
    Open(AdScene{}, false);
    s->Frames(1);
    // Read after one frame, when both bridges have woken and started. The shortest preload delay
    // is 12 frames, so a scheduled preload would still be pending here.
    EXPECT_EQ(s->engine().scheduler().pendingCount(), 0u) << "no preload is scheduled";
    for (auto request : {&ads::AdmobInterface::ShowBanner, &ads::AdmobInterface::HideBanner, &ads::AdmobInterface::ShowRect,
                         &ads::AdmobInterface::HiddenShowRect})
        for (const char* route : {"GDT", "CSJ"}) {
            // Both route fields are set, so the banner and the rectangle requests alike are tried
            // on each network: four requests on two routes, eight in all.
            facade().Banner = facade().INFO = route;
            (facade().*request)();
        }
    // Longer than the latest preload time (frame 121), so a late call would have had its chance to
    // log or fail.
    s->Wait(3);
    auto report = Take();
    EXPECT_EQ(report.log, Lines{});
    EXPECT_EQ(report.errors, Lines{});
}

TEST_F(BridgeStartUp, BridgeRequestsOfferedToTheSceneCallTheirMethods) {
    Open();
    // The start-up calls have to be over and taken first, because the report below must hold these
    // six requests and nothing else.
    SettleStartUp();
    auto* gdt = facade().gdt;
    auto* csj = facade().ttad;
    gdt->InitNative();
    gdt->ShowNative();
    gdt->HidNative();
    csj->LoadInformation();
    csj->inInformation();
    csj->InfoHidden();
    auto report = Take();
    // The GDT methods pass their own names on, while the CSJ ones reach the activity under
    // different names: `LoadInformation` arrives as `Init_FkInformation`.
    EXPECT_EQ(report.javaCalls, (Calls{{"InitNative"}, {"ShowNative"}, {"HidNative"}, {"Init_FkInformation"}, {"OkFKInformation"},
                                       {"CloseFkInformation"}}));
    EXPECT_EQ(report.log, (Lines{"ad InitNative", "ad ShowNative", "ad HidNative", "ad inter", "ad inter", "ad inter"}));
}

}  // namespace

// The desktop stand-in of the Java activity: how the bridges find it, which calls it takes,
// what it shows for them, and when it sends the reward message.
#include <gtest/gtest.h>

#include "app/headless/state_report.h"
#include "content/localization_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets/text.h"
#include "platform/common/desktop_host.h"
#include "standin/standin_activity.h"
#include "reward_counter.h"
#include "support/content_folder.h"

namespace {

using platform::JavaArgs;
using platform::JavaRef;
using standin::StandinActivity;
using Lines = std::vector<std::string>;

// Two reward receivers, and a button filling the screen below everything the stand-in shows.
const char* kScene = R"({"objects": [
  {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Under", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "/Clicks", "method": "TestBackCall"}]}]}]},
  {"name": "Clicks", "components": [{"type": "RewardCounter"}]},
  {"name": "Gdt", "components": [{"type": "RewardCounter"}]},
  {"name": "Csj", "components": [{"type": "RewardCounter"}]}
]})";

// Runs a session on the small scene above and calls the activity the way the game's bridges do.
// The full-screen button reports to the counter on Clicks, so Rewards("Clicks") is the number of
// taps that reached the game, while Gdt and Csj count real reward messages.
class Standin : public ::testing::Test {
protected:
    void SetUp() override { Open(true); }
    // The scene file has to be in the folder before the session opens and starts on it. The
    // activity is fetched after that and belongs to this session.
    void Open(bool adNetwork) {
        // No game manager here chooses a table: one an earlier test of the process read would
        // label the placeholders.
        LocalizationManager::GetInstance().dic.clear();
        folder.Write("Scenes/Main.json", kScene);
        app::SessionOptions options;
        options.adNetwork = adNetwork;
        s = folder.Open(options);
        s->Start();
        s->Frames(1);
        activity = dynamic_cast<StandinActivity*>(s->activity());
        // A fatal failure leaves just this function, but since SetUp calls it, GoogleTest then
        // skips the test body, so no test goes on with a null activity.
        ASSERT_NE(activity, nullptr);
        JavaRef player = activity->FindClass("com.pinpoint.engine.Player");
        jo = activity->GetStaticObjectField(player, "currentActivity");
    }
    // Throws std::runtime_error when the activity has no method with this name and these argument
    // types.
    void Call(const std::string& method, const JavaArgs& args = {}) { activity->CallVoidMethod(jo, method, args); }
    engine::GameObject* Part(const std::string& path) { return s->engine().scene().FindByPath("/StandinActivity/" + path); }
    // A part that does not exist counts as not shown, so a test may ask before the activity has
    // made its overlay.
    bool Shows(const std::string& path) {
        auto* part = Part(path);
        return part && part->activeInHierarchy();
    }
    // The object and its counter are used unchecked, so the name must be one of the three in the
    // scene that carry a RewardCounter.
    int Rewards(const char* object) {
        return s->engine().scene().FindByName(object)->GetComponent<standin_test::RewardCounter>()->rewards;
    }
    int ClosedEarly(const char* object) {
        return s->engine().scene().FindByName(object)->GetComponent<standin_test::RewardCounter>()->closedEarly;
    }
    // Needs a part that exists, since the lookup is dereferenced unchecked. The position is worked
    // out at the moment of the tap, so it fits the layout of that moment.
    void TapCentreOf(const std::string& path) {
        auto centre = s->ScreenCentre(*Part(path));
        s->Tap(centre.x, centre.y);
    }
    // The bridges hand over the names of their objects.
    void GiveNames() {
        // Csj is handed over twice, here and by Init_VRewardVideo, and Gdt once. The reward tests
        // use this to check that a repeated name still gets a single message.
        JavaRef csj = activity->FindClass("com.tolvane.csjad.MainActivity");
        EXPECT_TRUE(Same(activity->CallStaticObjectMethod(csj, "GetInstance", {std::string("Csj")}), jo));
        Call("InitRward", {std::string("Gdt")});
        Call("Init_VRewardVideo", {std::string("Csj")});
    }
    // Compares identity, not content. Two empty references do not count as the same, so a failed
    // lookup on both sides cannot pass.
    static bool Same(const JavaRef& a, const JavaRef& b) { return a && a.get() == b.get(); }

    // Members are destroyed in reverse order, so the session goes before the folder it was opened
    // from. Keep the folder declared first.
    testing_support::ContentFolder folder;
    std::unique_ptr<app::Session> s;
    StandinActivity* activity = nullptr;
    JavaRef jo;
};

TEST_F(Standin, BothNetworksReachTheSameActivityUnknownClassesNothing) {
    ASSERT_TRUE(jo);
    JavaRef csj = activity->FindClass("com.tolvane.csjad.MainActivity");
    // GetInstance does two things: it returns the activity already held and adds the given name to
    // the reward targets. No object in the scene is called TtadManager, so a name is accepted
    // without one.
    EXPECT_TRUE(Same(activity->CallStaticObjectMethod(csj, "GetInstance", {std::string("TtadManager")}), jo));
    // An unknown class gives an empty reference and does not throw, unlike the unknown methods and
    // fields in the next test.
    EXPECT_FALSE(activity->FindClass("com.unity3d.player.UnityPlayer"));
    EXPECT_EQ(activity->rewardTargets(), Lines{"TtadManager"});
}

TEST_F(Standin, CallsOutsideTheActivitysMethodsFailAsOnThePhone) {
    struct Case {
        const char* method;
        JavaArgs args;
        const char* error;
    };
    // The error spells the arguments with one letter each, i for an int and s for a string, so
    // five ints read iiiii. A known name is not enough: makeToast takes a string elsewhere in
    // these tests but fails here with an int.
    const Case cases[] = {
        {"ShowBaner", {}, "the Java activity has no method ShowBaner()"},
        {"makeToast", {std::int32_t{3}}, "the Java activity has no method makeToast(i)"},
        {"Init", {std::string("1"), std::string("2")}, "the Java activity has no method Init(ss)"},
        {"InitNativeFK", JavaArgs(5, std::int32_t{0}), "the Java activity has no method InitNativeFK(iiiii)"},
    };
    for (const Case& c : cases) {
        try {
            Call(c.method, c.args);
            // Reached only when the call came back without throwing, which is the failure being
            // looked for.
            ADD_FAILURE() << c.method << " was taken";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
    // The same kind of error is expected for an empty object reference, for an unknown static
    // field, and for GetInstance on a class that does not offer it.
    EXPECT_THROW(activity->CallVoidMethod(JavaRef(), "ShowBanner", {}), std::runtime_error);
    JavaRef player = activity->FindClass("com.pinpoint.engine.Player");
    EXPECT_THROW(activity->GetStaticObjectField(player, "activity"), std::runtime_error);
    EXPECT_THROW(activity->CallStaticObjectMethod(player, "GetInstance", {std::string("x")}), std::runtime_error);
}

TEST_F(Standin, PlaceholdersShowWhereTheAdsWouldAppear) {
    struct Step {
        const char* method;
        const char* part;
        bool shows;
    };
    // The steps share one session and run in order, each hiding call undoing the show before it.
    // Calls of both networks drive the same Banner and Rect parts. The interstitial and the video
    // come last because no step here closes them.
    const Step steps[] = {
        {"ShowBanner", "Banner", true},
        {"HidBanner", "Banner", false},
        {"BannerloadExpressAd_600_90", "Banner", true},
        {"CloseBanner600_90", "Banner", false},
        {"ShowNativeFK", "Rect", true},
        {"HidNativeFK", "Rect", false},
        {"BannerloadExpressAd_600_500_custom", "Rect", true},
        {"CloseBanner600_500_custom", "Rect", false},
        {"ShowInters", "Interstitial", true},
        {"ShowReward", "RewardVideo", true},
    };
    for (const Step& step : steps) {
        Call(step.method);
        s->Frames(1);
        EXPECT_EQ(Shows(step.part), step.shows) << step.method;
    }
}

TEST_F(Standin, BannerAndRectangleLetTapsThroughTheInterstitialTakesThemUntilClosed) {
    Call("ShowBanner");
    Call("ShowNativeFK");
    // The button below fills the whole screen, so a tap at the rectangle's centre counts on Clicks
    // if the rectangle lets it through.
    TapCentreOf("Rect");
    EXPECT_EQ(Rewards("Clicks"), 1) << "the game's button below the rectangle got the tap";
    Call("InteractionloadAd");
    s->Frames(1);
    s->Tap(20, 20);
    EXPECT_EQ(Rewards("Clicks"), 1) << "the interstitial covers the game";
    TapCentreOf("Interstitial/Panel/CloseBtn");
    EXPECT_FALSE(Shows("Interstitial"));
    s->Tap(20, 20);
    // 2 is the tap on the rectangle plus this one. The tap on the close button is not in the
    // count, so it closed the interstitial without reaching the game.
    EXPECT_EQ(Rewards("Clicks"), 2);
}

TEST_F(Standin, AWatchedVideoCountsDownThenRewardsEveryNameGiven) {
    GiveNames();
    Call("VRewardVideo");
    // Looks the label up again at each call, so it reads the text of that moment.
    auto countdown = [&] { return Part("RewardVideo/Countdown")->GetComponent<engine::Text>()->text(); };
    EXPECT_EQ(countdown(), "5");
    s->Wait(1);
    EXPECT_EQ(countdown(), "4");
    s->Tap(20, 20);
    EXPECT_EQ(Rewards("Clicks"), 0) << "the video covers the game";
    // The video lasts 5 s, or 300 frames at 60 a second. Wait(1) used 60 and the tap 3, so 236
    // more make 299: the last frame in which the video still shows. The single frame after it is
    // the 300th.
    s->Frames(300 - 60 - 3 - 1);
    EXPECT_TRUE(Shows("RewardVideo"));
    s->Frames(1);
    EXPECT_FALSE(Shows("RewardVideo")) << "closes when 5 s have passed";
    EXPECT_EQ(Rewards("Gdt") + Rewards("Csj"), 0) << "the message lands in a later frame";
    s->Frames(1);
    EXPECT_EQ(Rewards("Gdt"), 1);
    EXPECT_EQ(Rewards("Csj"), 1) << "one message a name, though the name came twice";
    // Longer than a whole video, so a countdown that started over or a message sent again would
    // show up as a second reward.
    s->Wait(6);
    EXPECT_EQ(Rewards("Csj"), 1);
}

TEST_F(Standin, AVideoClosedEarlySendsNoRewardOnlyThatItWasClosed) {
    GiveNames();
    Call("ShowReward");
    // 2 of the 5 seconds have passed when the video is closed. The 6 s waited afterwards go beyond
    // the point where the countdown would have ended, which proves that closing stopped it.
    s->Wait(2);
    TapCentreOf("RewardVideo/CloseBtn");
    EXPECT_FALSE(Shows("RewardVideo"));
    s->Wait(6);
    EXPECT_EQ(Rewards("Gdt") + Rewards("Csj"), 0);
    // The tap on the close button must not fall through to the game's button either.
    EXPECT_EQ(Rewards("Clicks"), 0);
    EXPECT_EQ(ClosedEarly("Gdt"), 1);
    EXPECT_EQ(ClosedEarly("Csj"), 1);
}

// The back key closes the interstitial or the video as their close buttons do, and the press
// is taken: nothing under the overlay sees it.
TEST_F(Standin, BackClosesTheInterstitialAndTheVideoAndTakesThePress) {
    GiveNames();
    Call("ShowInters");
    s->Key("back");
    EXPECT_FALSE(Shows("Interstitial"));
    Call("ShowReward");
    s->Frames(10);
    s->Key("back");
    EXPECT_FALSE(Shows("RewardVideo"));
    // The closing message is not delivered at once; frames have to run before the counter can
    // change.
    s->Frames(2);
    EXPECT_EQ(ClosedEarly("Gdt"), 1);
    EXPECT_EQ(Rewards("Gdt"), 0);
    s->Key("back");  // nothing shows: the press is left alone
    s->Frames(2);
    // Still 1: a press with nothing open must not report the video as closed a second time.
    EXPECT_EQ(ClosedEarly("Gdt"), 1);
}

TEST_F(Standin, ShareCopiesTheTextToTheClipboardAndSaysSo) {
    Call("Share", {std::string("I solved it\nhttps://example.org")});
    // The line break stays inside the text: the clipboard holds one entry, not one for each line.
    EXPECT_EQ(s->host().TakeClipboard(), Lines{"I solved it\nhttps://example.org"});
    EXPECT_EQ(app::StateReport(*s)["toasts"], nlohmann::json::array({"Copied to the clipboard"}));
}

TEST_F(Standin, TheDriversRewardEndsTheVideoAtOnceAndSendsEvenWithoutOne) {
    GiveNames();
    Call("ShowReward");
    s->Frames(1);
    // Stands in for watching to the end: it closes the video after a single frame, with 5 s still
    // to run, and the reward has arrived by the time it returns.
    app::Reward(*s);
    EXPECT_FALSE(Shows("RewardVideo"));
    EXPECT_EQ(Rewards("Gdt"), 1);
    s->Wait(6);
    EXPECT_EQ(Rewards("Gdt"), 1) << "the countdown it ended sends nothing more";
    // No video is open now, yet both names get another message, which takes each count from 1 to
    // 2.
    app::Reward(*s);
    EXPECT_EQ(Rewards("Gdt"), 2);
    EXPECT_EQ(Rewards("Csj"), 2);
}

TEST_F(Standin, ToastsShowForTwoSecondsAndReachTheDriverOnce) {
    Call("makeToast", {std::string("再次按下返回退出!")});
    EXPECT_TRUE(Shows("Toast"));
    EXPECT_EQ(Part("Toast/Label")->GetComponent<engine::Text>()->text(), "再次按下返回退出!");
    EXPECT_EQ(app::StateReport(*s)["toasts"], nlohmann::json::array({"再次按下返回退出!"}));
    // Reading the report hands the toasts over and empties the list, so the second read finds none
    // although the toast is still on the screen.
    EXPECT_EQ(app::StateReport(*s)["toasts"], nlohmann::json::array());
    // 2 s are 120 frames: after 119 the toast still shows and the next one hides it. Running any
    // extra frame between the call and this line would break the count.
    s->Frames(119);
    EXPECT_TRUE(Shows("Toast"));
    s->Frames(1);
    EXPECT_FALSE(Shows("Toast"));
}

TEST_F(Standin, TheOverlayStaysOnTopAcrossAReload) {
    Call("ShowInters");
    s->engine().ReloadScene();
    // The reload needs frames to take effect before the roots are looked at.
    s->Frames(2);
    auto& roots = s->engine().scene().roots();
    int overlays = 0;
    // The comparison adds 0 or 1, so the sum reveals both an overlay lost in the reload and one
    // made twice.
    for (auto& r : roots) overlays += r->name() == "StandinActivity";
    EXPECT_EQ(overlays, 1);
    // Being the last root is what keeps the overlay above the reloaded game; the tap below checks
    // the effect.
    EXPECT_EQ(roots.back()->name(), "StandinActivity");
    EXPECT_TRUE(Shows("Interstitial"));
    s->Tap(20, 20);
    EXPECT_EQ(Rewards("Clicks"), 0) << "the reloaded game lies below the interstitial";
}

// Where no ad network serves the game: no ad is drawn, and the rewarded video is a question
// whose yes rewards as a watched video does.
class WithoutAdNetwork : public Standin {
protected:
    // Replaces the base SetUp and does not call it, so one session is opened, without an ad
    // network.
    void SetUp() override { Open(false); }
};

TEST_F(WithoutAdNetwork, AdRequestsDrawNothing) {
    // The calls must still be accepted, as one that throws would end the test; they just leave
    // every ad part unseen.
    for (const char* method : {"ShowBanner", "BannerloadExpressAd_600_90", "ShowNativeFK", "BannerloadExpressAd_600_500_custom",
                               "ShowInters", "InteractionloadAd"}) {
        Call(method);
        s->Frames(1);
        for (const char* part : {"Banner", "Rect", "Interstitial", "RewardVideo"}) EXPECT_FALSE(Shows(part)) << method << " " << part;
    }
    s->Tap(20, 20);
    EXPECT_EQ(Rewards("Clicks"), 1) << "nothing covers the game";
    EXPECT_FALSE(s->engine().host().HasAdNetwork());
}

TEST_F(WithoutAdNetwork, TheVideoIsAQuestionWhoseYesRewardsEveryNameGiven) {
    for (const char* method : {"VRewardVideo", "ShowReward"}) {
        SCOPED_TRACE(method);
        GiveNames();
        // Both rounds run in one session and the counts carry over: before is 0 in the first round
        // and 1 in the second. The names are given again each time, and still the answer adds one
        // reward per name.
        const int before = Rewards("Csj");
        Call(method);
        s->Frames(1);
        EXPECT_TRUE(Shows("AnswerQuestion"));
        EXPECT_FALSE(Shows("RewardVideo"));
        // Twice the length of a video, so a countdown running behind the question would have
        // rewarded by now.
        s->Wait(10);
        EXPECT_TRUE(Shows("AnswerQuestion")) << "the question waits for the player";
        EXPECT_EQ(Rewards("Csj"), before);
        TapCentreOf("AnswerQuestion/Card/YesBtn");
        EXPECT_FALSE(Shows("AnswerQuestion"));
        // As with a watched video, the message arrives in the frame after the closing.
        s->Frames(1);
        EXPECT_EQ(Rewards("Csj"), before + 1);
        EXPECT_EQ(Rewards("Gdt"), before + 1);
        EXPECT_EQ(Rewards("Clicks"), 0) << "the question covers the game";
    }
}

TEST_F(WithoutAdNetwork, NoAndTheBackKeyCloseTheQuestionWithoutAWord) {
    GiveNames();
    Call("VRewardVideo");
    TapCentreOf("AnswerQuestion/Card/NoBtn");
    EXPECT_FALSE(Shows("AnswerQuestion"));
    Call("VRewardVideo");
    s->Frames(1);
    s->Key("back");
    EXPECT_FALSE(Shows("AnswerQuestion"));
    // Gives a message that was wrongly sent the time to land; without the wait the zeros below
    // would prove little.
    s->Wait(1);
    EXPECT_EQ(Rewards("Csj") + Rewards("Gdt"), 0);
    EXPECT_EQ(ClosedEarly("Csj") + ClosedEarly("Gdt"), 0) << "not a video closed early: nothing to tell";
    EXPECT_EQ(app::StateReport(*s)["toasts"], nlohmann::json::array());
}

TEST_F(WithoutAdNetwork, TheDriversRewardAnswersYes) {
    GiveNames();
    Call("VRewardVideo");
    s->Frames(1);
    // The same driver call that ends a running video picks yes here, so a script needs no separate
    // step for the question.
    app::Reward(*s);
    EXPECT_FALSE(Shows("AnswerQuestion"));
    s->Frames(1);
    EXPECT_EQ(Rewards("Csj"), 1);
}

TEST_F(WithoutAdNetwork, ToastsStillShow) {
    // Toasts do not depend on the ad network, so this call draws as usual where the ad calls draw
    // nothing.
    Call("makeToast", {std::string("Press back again to exit")});
    EXPECT_TRUE(Shows("Toast"));
}

}  // namespace

/*
 * Does the same work as the GDT bridge for the other network, with its own activity methods and
 * identifiers. Awake obtains the activity from a static method, sends ten identifiers and
 * schedules five preload calls; without an activity none of this is sent. Requests then become
 * single calls by name. For a reward, ShowRewardADClick stores the callback and TestBackCall takes
 * it out before running it, so one request pays out at most once.
 */
#include "ads/ttad_manager.h"

#include "ads/ad_settings.h"
#include "engine/class_registry.h"
#include "engine/engine.h"
#include "content/execution_order.h"
#include "engine/game_object.h"

namespace ads {

// Works in Awake where GdtAd uses Start. The facade's Awake has already run by then, as the
// registered orders demand.
void TtadManager::Awake() {
    // Read first because Init below sends the values as they are; identifiers absent from the
    // settings keep the scene's value or the default, such as "0" for `splash`.
    ReadAdSettings(engine(), "TtadManager",
                   {{"appid", &appid},
                    {"splash", &splash},
                    {"bannerId_600_500", &bannerId_600_500},
                    {"bannerId_600_90", &bannerId_600_90},
                    {"interaction_Id", &interaction_Id},
                    {"information_Id", &information_Id},
                    {"reward_video_Id_H", &reward_video_Id_H},
                    {"reward_video_Id_V", &reward_video_Id_V},
                    {"fullScreen_video_Id_H", &fullScreen_video_Id_H},
                    {"fullScreen_video_Id_V", &fullScreen_video_Id_V}});
    // `jo` is assigned only when both the Java side and the class are found. The object's name
    // goes along with the request for the activity, so it should be final before this wake.
    if (platform::JavaBridge* java = engine().java())
        if (platform::JavaRef cls = java->FindClass(kActivityClass))
            jo = java->CallStaticObjectMethod(cls, "GetInstance", {gameObject().name()});
    if (!jo) return;
    // Ten values by position: exchanging two of them would still compile and would hand the
    // activity the wrong placement.
    CallActivity("Init", {appid, splash, bannerId_600_500, bannerId_600_90, interaction_Id, information_Id, reward_video_Id_H,
                          reward_video_Id_V, fullScreen_video_Id_H, fullScreen_video_Id_V});
    // The preloads are spread out and start after Init. LoadReward is scheduled twice, at 1 and at
    // 2, so Init_VRewardVideo is called twice per wake. Each string must match a name registered
    // below.
    Invoke("LoadBanner", 0.2);
    Invoke("Init_Banner600_500FK", 0.5);
    Invoke("LoadInteraction", 0.8);
    Invoke("LoadReward", 1);
    Invoke("LoadReward", 2);
}

// Fixes the element type to 32-bit integers before they become Java arguments, whatever the
// literals look like; Ints({0, 0, 0, 350}) gives four arguments in that order.
static platform::JavaArgs Ints(std::initializer_list<std::int32_t> values) { return {values.begin(), values.end()}; }

void TtadManager::LoadBanner() { CallActivity("Init_Banner600_90", Ints({0, 0, 0, 350}), "ad banner"); }
// Six integers here against four for the other banner: the two activity methods take different
// argument lists, so the calls are not interchangeable.
void TtadManager::Init_Banner600_500FK() { CallActivity("Init_Banner600_500", Ints({280, 245, 0, 0, 0, 30}), "ad banner"); }
void TtadManager::LoadInteraction() { CallActivity("Init_Interaction", {}, "ad video"); }
// Sends the object's name again with the reward preload, as the GDT bridge does in InitRward.
void TtadManager::LoadReward() { CallActivity("Init_VRewardVideo", {gameObject().name()}, "ad video"); }

// Where the facade's ShowBanner and HideBanner arrive when the Banner route is "CSJ".
void TtadManager::BannerBtnClick() { CallActivity("BannerloadExpressAd_600_90", {}, "ad banner"); }
void TtadManager::BannerHidden() { CallActivity("CloseBanner600_90", {}, "ad banner"); }
// Where the facade's ShowRect and HiddenShowRect arrive when the INFO route is "CSJ". They call
// the "_custom" methods of the activity, although the preload uses Init_Banner600_500.
void TtadManager::Show_Banner600_500FK() { CallActivity("BannerloadExpressAd_600_500_custom", {}, "ad banner"); }
void TtadManager::Hid_Banner600_500FK() { CallActivity("CloseBanner600_500_custom", {}, "ad banner"); }
void TtadManager::InteractionBtnClick() { CallActivity("InteractionloadAd", {}, "ad inter"); }
// The callback is moved on into the shared request code; `closedCall` is not touched here, since
// the facade sets it just before this call.
void TtadManager::ShowRewardADClick(RewardCallback back) { RequestReward(std::move(back), "VRewardVideo", "ad video"); }

void TtadManager::LoadInformation() { CallActivity("Init_FkInformation", {}, "ad inter"); }
void TtadManager::inInformation() { CallActivity("OkFKInformation", {}, "ad inter"); }
void TtadManager::InfoHidden() { CallActivity("CloseFkInformation", {}, "ad inter"); }

// A repeated reward message finds `backCall` empty and returns at once, so nothing is granted
// twice for one request.
void TtadManager::TestBackCall() {
    if (!backCall) return;
    // Forgotten before it runs: a callback that asks for the next video keeps that one stored.
    RewardCallback back = std::exchange(backCall, nullptr);
    // Runs from the local copy, so a callback that requests another video can assign `backCall`
    // without destroying the function that is still executing.
    back();
}

// Shares its order value with GdtAd. The preload names must stay listed, because Awake schedules
// them by string, and TestBackCall and RewardClosedEarly because the activity's messages arrive by
// name.
static const bool registered = engine::Register<TtadManager>("TtadManager")
                                   .Order(order::Bridges)
                                   .Field("appid", &TtadManager::appid)
                                   .Field("splash", &TtadManager::splash)
                                   .Field("bannerId_600_500", &TtadManager::bannerId_600_500)
                                   .Field("bannerId_600_90", &TtadManager::bannerId_600_90)
                                   .Field("interaction_Id", &TtadManager::interaction_Id)
                                   .Field("information_Id", &TtadManager::information_Id)
                                   .Field("reward_video_Id_H", &TtadManager::reward_video_Id_H)
                                   .Field("reward_video_Id_V", &TtadManager::reward_video_Id_V)
                                   .Field("fullScreen_video_Id_H", &TtadManager::fullScreen_video_Id_H)
                                   .Field("fullScreen_video_Id_V", &TtadManager::fullScreen_video_Id_V)
                                   .Method("LoadBanner", &TtadManager::LoadBanner)
                                   .Method("Init_Banner600_500FK", &TtadManager::Init_Banner600_500FK)
                                   .Method("LoadInteraction", &TtadManager::LoadInteraction)
                                   .Method("LoadReward", &TtadManager::LoadReward)
                                   .Method("BannerBtnClick", &TtadManager::BannerBtnClick)
                                   .Method("BannerHidden", &TtadManager::BannerHidden)
                                   .Method("Show_Banner600_500FK", &TtadManager::Show_Banner600_500FK)
                                   .Method("Hid_Banner600_500FK", &TtadManager::Hid_Banner600_500FK)
                                   .Method("InteractionBtnClick", &TtadManager::InteractionBtnClick)
                                   .Method("LoadInformation", &TtadManager::LoadInformation)
                                   .Method("inInformation", &TtadManager::inInformation)
                                   .Method("InfoHidden", &TtadManager::InfoHidden)
                                   .Method("TestBackCall", &TtadManager::TestBackCall)
                                   .Method("RewardClosedEarly", &AdBridge::RewardClosedEarly)
                                   .Routine("Wait", &TtadManager::Wait)
                                   .Done();

}  // namespace ads

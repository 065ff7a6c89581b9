/*
 * Forwards ad requests to the activity as method calls by name. Start fetches the activity, sends
 * the identifiers and schedules the preloads; without an activity it stops early and later
 * requests have no effect. A reward travels the other way: ShowReward stores the callback, and the
 * activity's message reaches TestBackCall, which runs it.
 */
#include "ads/gdt_ad.h"

#include "ads/ad_settings.h"
#include "engine/class_registry.h"
#include "engine/engine.h"
#include "content/execution_order.h"
#include "engine/game_object.h"

namespace ads {

void GdtAd::Start() {
    // Has to come before Init, which passes the identifiers as they stand at that moment.
    ReadAdSettings(engine(), "GdtAd",
                   {{"App_ID", &App_ID}, {"Banner_ID", &Banner_ID}, {"Inters_ID", &Inters_ID}, {"Video_ID", &Video_ID},
                    {"Native_ID", &Native_ID}});
    // Two things can be missing, the Java side as a whole or the player class; either way `jo`
    // stays empty.
    if (platform::JavaBridge* java = engine().java()) {
        jc = java->FindClass(kPlayerClass);
        if (jc) jo = java->GetStaticObjectField(jc, kActivityField);
    }
    if (!jo) return;
    // The identifiers go by position, not by name, so their order is part of the agreement with
    // the activity.
    CallActivity("Init", {App_ID, Banner_ID, Inters_ID, Video_ID, Native_ID});
    // Init has gone out before any preload. The strings are looked up among the methods registered
    // at the end, so a preload missing there could not be started by name.
    Invoke("InitBanner", 0.3);
    Invoke("InitRward", 1.2);
    Invoke("InitNativeFK", 1.5);
    Invoke("InitInters", 2);
}

void GdtAd::InitBanner() { CallActivity("InitBanner", {}, "ad InitBanner"); }
// Hands over this object's name, the only reference to the bridge that the activity gets from this
// class.
void GdtAd::InitRward() { CallActivity("InitRward", {gameObject().name()}, "ad InitRward"); }
// Six arguments, all 32-bit zeros: the parentheses choose the count-and-value constructor, while
// braces would list the elements.
void GdtAd::InitNativeFK() { CallActivity("InitNativeFK", platform::JavaArgs(6, std::int32_t{0}), "ad InitNative"); }
void GdtAd::InitInters() { CallActivity("InitInters", {}, "ad InitInters"); }

void GdtAd::ShowBanner() { CallActivity("ShowBanner", {}, "ad ShowBanner"); }
void GdtAd::HidBanner() { CallActivity("HidBanner", {}, "ad HidBanner"); }
void GdtAd::ShowNativeFK() { CallActivity("ShowNativeFK", {}, "ad ShowNative"); }
void GdtAd::HidNativeFK() { CallActivity("HidNativeFK", {}, "ad HidNative"); }
void GdtAd::ShowInters() { CallActivity("ShowInters", {}, "ad ShowInters"); }
// A new request replaces the stored callback: after requests A and B, a reward message runs B.
void GdtAd::ShowReward(RewardCallback back) { RequestReward(std::move(back), "ShowReward", "ad ShowReward"); }

void GdtAd::InitNative() { CallActivity("InitNative", {}, "ad InitNative"); }
void GdtAd::ShowNative() { CallActivity("ShowNative", {}, "ad ShowNative"); }
void GdtAd::HidNative() { CallActivity("HidNative", {}, "ad HidNative"); }

// The callback stays stored afterwards, so a second message without a new request runs it again;
// TtadManager's version clears it instead.
void GdtAd::TestBackCall() {
    if (!backCall) return;
    // A copy runs: the callback may ask for the next video, which replaces the stored one.
    RewardCallback back = backCall;
    back();
    engine().log().Info("激励视频回调");
}

// RewardClosedEarly is inherited and not overridden, hence the base-class pointer; without this
// entry it could not be called by name on this component.
static const bool registered = engine::Register<GdtAd>("GdtAd")
                                   .Order(order::Bridges)
                                   .Field("App_ID", &GdtAd::App_ID)
                                   .Field("Banner_ID", &GdtAd::Banner_ID)
                                   .Field("Inters_ID", &GdtAd::Inters_ID)
                                   .Field("Video_ID", &GdtAd::Video_ID)
                                   .Field("Native_ID", &GdtAd::Native_ID)
                                   .Method("InitBanner", &GdtAd::InitBanner)
                                   .Method("InitRward", &GdtAd::InitRward)
                                   .Method("InitNativeFK", &GdtAd::InitNativeFK)
                                   .Method("InitInters", &GdtAd::InitInters)
                                   .Method("ShowBanner", &GdtAd::ShowBanner)
                                   .Method("HidBanner", &GdtAd::HidBanner)
                                   .Method("ShowNativeFK", &GdtAd::ShowNativeFK)
                                   .Method("HidNativeFK", &GdtAd::HidNativeFK)
                                   .Method("ShowInters", &GdtAd::ShowInters)
                                   .Method("InitNative", &GdtAd::InitNative)
                                   .Method("ShowNative", &GdtAd::ShowNative)
                                   .Method("HidNative", &GdtAd::HidNative)
                                   .Method("TestBackCall", &GdtAd::TestBackCall)
                                   .Method("RewardClosedEarly", &AdBridge::RewardClosedEarly)
                                   .Routine("Wait", &GdtAd::Wait)
                                   .Done();

}  // namespace ads

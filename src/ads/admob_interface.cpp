/*
 * Turns each ad request into a call on one of two bridges, chosen at that moment by comparing a
 * route string. Awake claims the static instance and only then reads the routes from the settings,
 * so a second facade changes nothing. The bridges are plain pointers that the facade does not own;
 * ForgetBridge has to clear one before its object is gone, or the next routed request would follow
 * a dangling pointer. Toasts and sharing ignore the routes and try the bridges in turn.
 */
#include "ads/admob_interface.h"

#include <stdexcept>

#include "ads/ad_settings.h"
#include "ads/gdt_ad.h"
#include "ads/ttad_manager.h"
#include "engine/class_registry.h"
#include "engine/engine.h"
#include "content/execution_order.h"
#include "engine/game_object.h"
#include "engine/load_context.h"

namespace ads {

void AdmobInterface::Awake() {
    if (!instance) {
        instance = this;
        engine().KeepAcrossLoads(gameObject());
    } else if (instance != this) {
        // A reloaded scene brings a second facade: the first stays in service. This runs
        // before any bridge wakes, so the newcomer's bridges never reach the activity.
        engine().scene().Destroy(&gameObject());
        // Skips the settings: requests go through `instance`, which still points at the first
        // facade, so the newcomer's routes are never consulted.
        return;
    }
    // A setting wins over the scene: with Banner "CSJ" in the scene and "GDT" in the settings,
    // both ShowBanner and HideBanner go to the GDT bridge from here on.
    ReadAdSettings(engine(), "AdmobInterface", {{"Banner", &Banner}, {"CP", &CP}, {"INFO", &INFO}, {"VIDEO", &VIDEO}});
}

// The comparison matters when a duplicate facade is destroyed: clearing unconditionally would
// unhook the first one, which is still in service.
void AdmobInterface::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Static, because a bridge may go away when no facade is left. Only addresses are compared, so a
// bridge of a duplicate facade matches neither pointer and the live facade keeps its own.
void AdmobInterface::ForgetBridge(const AdBridge& bridge) {
    if (!instance) return;
    if (static_cast<const AdBridge*>(instance->gdt) == &bridge) instance->gdt = nullptr;
    if (static_cast<const AdBridge*>(instance->ttad) == &bridge) instance->ttad = nullptr;
}

// Called by Route only once the route has matched, so an unwired bridge goes unnoticed until a
// request names it, and then the request throws instead of passing on a null pointer.
GdtAd& AdmobInterface::Gdt() const {
    if (!gdt) throw std::runtime_error("the ad facade has no GDT bridge (gdt) for route \"GDT\"");
    return *gdt;
}

TtadManager& AdmobInterface::Ttad() const {
    if (!ttad) throw std::runtime_error("the ad facade has no CSJ bridge (ttad) for route \"CSJ\"");
    return *ttad;
}

// At most one of the two actions runs, and it finishes before Route returns; callers may therefore
// capture their own parameters by reference. The comparison is case-sensitive: "gdt" runs neither
// action and reports nothing.
template <class OnGdt, class OnCsj> void AdmobInterface::Route(const std::string& route, OnGdt onGdt, OnCsj onCsj) {
    if (route == "GDT")
        onGdt(Gdt());
    else if (route == "CSJ")
        onCsj(Ttad());
}

void AdmobInterface::ShowBanner() {
    Route(Banner, [](GdtAd& g) { g.ShowBanner(); }, [](TtadManager& t) { t.BannerBtnClick(); });
}

void AdmobInterface::HideBanner() {
    Route(Banner, [](GdtAd& g) { g.HidBanner(); }, [](TtadManager& t) { t.BannerHidden(); });
}

void AdmobInterface::ShowRect() {
    Route(INFO, [](GdtAd& g) { g.ShowNativeFK(); }, [](TtadManager& t) { t.Show_Banner600_500FK(); });
}

void AdmobInterface::HiddenShowRect() {
    Route(INFO, [](GdtAd& g) { g.HidNativeFK(); }, [](TtadManager& t) { t.Hid_Banner600_500FK(); });
}

void AdmobInterface::ShowInterstitialIE() {
    // Starting from 0, requests one to five raise the counter to 5 and return; the sixth finds 5,
    // passes this test and is routed.
    if (AdOnFial < 5) {
        ++AdOnFial;
        return;
    }
    Route(CP, [](GdtAd& g) { g.ShowInters(); }, [](TtadManager& t) { t.InteractionBtnClick(); });
    // Reset only after the routing: when a bridge is missing, Route throws, the counter stays at 5
    // and the next request tries again. A route that matches neither name resets it all the same.
    AdOnFial = 0;
}

// Both callbacks are moved inside the lambdas, which is sound because Route runs only one of them.
// With an unmatched route neither callback is stored, so neither will run.
void AdmobInterface::ShowRewardVideo(std::function<void()> mback, std::function<void()> closedEarly) {
    Route(
        VIDEO,
        [&](GdtAd& g) {
            // Stored before the request goes out, so it is in place when the activity answers. A
            // null `closedEarly` overwrites the earlier request's action, which would otherwise
            // run for this video.
            g.closedCall = std::move(closedEarly);
            g.ShowReward(std::move(mback));
        },
        [&](TtadManager& t) {
            t.closedCall = std::move(closedEarly);
            t.ShowRewardADClick(std::move(mback));
        });
}

// Asks the GDT bridge first, then the CSJ one, and stops at the first that returns true, so one
// text is never handed to both. If GDT has no activity its call gives false and CSJ gets the text.
// The casts give both pointers the common type that the braced list needs.
template <class Call> static bool ThroughActivity(Call call) {
    AdmobInterface* facade = AdmobInterface::instance;
    if (!facade) return false;
    for (AdBridge* bridge : {static_cast<AdBridge*>(facade->gdt), static_cast<AdBridge*>(facade->ttad)})
        if (bridge && call(*bridge)) return true;
    return false;
}

bool AdmobInterface::Toast(const std::string& text) {
    return ThroughActivity([&](AdBridge& b) { return b.MakeToast(text); });
}

bool AdmobInterface::ShareOnActivity(const std::string& text) {
    return ThroughActivity([&](AdBridge& b) { return b.Share(text); });
}

void AdmobInterface::RegisterEvent(std::function<void()> OnCompleted, std::function<void()>) {
    OnCompletedRewardVideo = std::move(OnCompleted);
    OnFailedRewardVideo = nullptr;
}

void AdmobInterface::RegisterEventFullScreen(std::function<void()> OnCompleted, std::function<void()>) {
    OnCompletedFullScreen = std::move(OnCompleted);
}

void AdmobInterface::onInterstitialEvent(const std::string&, const std::string&) { engine().log().Info("onInterstitialEvent"); }

engine::Routine AdmobInterface::ShowMask() { co_await engine::WaitForSeconds{4}; }

// The position of a name in the table is its enum value, so both must keep the same order:
// "BOTTOM_LEFT" is found at index 7 and becomes BannerPosition(7). The loop bound 10 has to grow
// with the table.
static void ReadBannerPosition(AdmobInterface& a, const nlohmann::json& v, engine::LoadContext& ctx) {
    static const char* names[] = {"ABSOLUTE",      "TOP_LEFT",     "TOP_CENTER",  "TOP_RIGHT",     "MIDDLE_LEFT",
                                  "MIDDLE_CENTER", "MIDDLE_RIGHT", "BOTTOM_LEFT", "BOTTOM_CENTER", "BOTTOM_RIGHT"};
    std::string name;
    engine::ReadProperty(v, name, ctx);
    for (int i = 0; i < 10; ++i)
        if (name == names[i]) {
            a.bannerPosition = AdmobInterface::BannerPosition(i);
            return;
        }
    // Reached only when no name matched exactly; a match has already returned.
    ctx.Fail("unknown banner position \"" + name + "\" (ABSOLUTE, TOP_LEFT ... BOTTOM_RIGHT)");
}

// The quoted names are what scenes and by-name calls use, so a renamed C++ member should keep its
// string. The order value places this Awake ahead of the bridges'.
static const bool registered = engine::Register<AdmobInterface>("AdmobInterface")
                                   .Order(order::AdFacade)
                                   .Field("JsonString", &AdmobInterface::JsonString)
                                   .Field("Banner", &AdmobInterface::Banner)
                                   .Field("CP", &AdmobInterface::CP)
                                   .Field("INFO", &AdmobInterface::INFO)
                                   .Field("VIDEO", &AdmobInterface::VIDEO)
                                   .Field("gdt", &AdmobInterface::gdt)
                                   .Field("ttad", &AdmobInterface::ttad)
                                   .Field("bannerID", &AdmobInterface::bannerID)
                                   .Field("fullID", &AdmobInterface::fullID)
                                   .Field("videoID", &AdmobInterface::videoID)
                                   .Property("bannerPosition", ReadBannerPosition)
                                   .Field("IsRewardVideoAvailable", &AdmobInterface::IsRewardVideoAvailable)
                                   .Field("IsVideoAdsAvailable", &AdmobInterface::IsVideoAdsAvailable)
                                   .Field("IsFullScreenAvailable", &AdmobInterface::IsFullScreenAvailable)
                                   .Field("IsBannerAvailable", &AdmobInterface::IsBannerAvailable)
                                   .Field("AdOnVideo", &AdmobInterface::AdOnVideo)
                                   .Field("AdOnFial", &AdmobInterface::AdOnFial)
                                   .Field("loadingMask", &AdmobInterface::loadingMask)
                                   .Field("isFinished", &AdmobInterface::isFinished)
                                   .Method("ShowBanner", &AdmobInterface::ShowBanner)
                                   .Method("HideBanner", &AdmobInterface::HideBanner)
                                   .Method("ShowRect", &AdmobInterface::ShowRect)
                                   .Method("HiddenShowRect", &AdmobInterface::HiddenShowRect)
                                   .Method("ShowInterstitialIE", &AdmobInterface::ShowInterstitialIE)
                                   .Method("RemoveBanner", &AdmobInterface::RemoveBanner)
                                   .Routine("ShowMask", &AdmobInterface::ShowMask)
                                   .Done();

}  // namespace ads

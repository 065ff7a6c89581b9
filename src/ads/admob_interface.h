#pragma once
// The ad facade: the one place through which screens show and hide ads. Each ad kind has a
// route field naming the network that serves it ("GDT" or "CSJ"); a request becomes one
// operation of that network's bridge. Screens reach it through AdmobInterface::instance:
//
//   if (auto* ads = ads::AdmobInterface::instance) ads->ShowBanner();
//   ads::AdmobInterface::instance->ShowRewardVideo([this] { OpenAnswer(); });
//
// One facade lives for the whole run: the first one keeps its object across scene loads, and
// a facade that a reloaded scene brings along destroys its own object. Keep the facade's
// object a scene root and the bridges below it, so they survive a reload with it.
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"

namespace engine {
class GameObject;
struct ReadRequest;
}  // namespace engine

namespace ads {

class AdBridge;
class GdtAd;
class TtadManager;

class AdmobInterface : public engine::Component {
public:
    enum class BannerPosition {
        ABSOLUTE = 0,
        TOP_LEFT = 1,
        TOP_CENTER = 2,
        TOP_RIGHT = 3,
        MIDDLE_LEFT = 4,
        MIDDLE_CENTER = 5,
        MIDDLE_RIGHT = 6,
        BOTTOM_LEFT = 7,
        BOTTOM_CENTER = 8,
        BOTTOM_RIGHT = 9,
    };

    static inline AdmobInterface* instance = nullptr;  // the single live facade

    std::shared_ptr<engine::ReadRequest> www;  // not read
    std::string JsonString;                    // not read
    // Routes: "GDT" or "CSJ", compared exactly; anything else makes the request do nothing.
    std::string Banner = "CSJ";  // ShowBanner, HideBanner
    std::string CP = "CSJ";      // ShowInterstitialIE
    std::string INFO = "CSJ";    // ShowRect, HiddenShowRect
    std::string VIDEO = "CSJ";   // ShowRewardVideo
    GdtAd* gdt = nullptr;
    TtadManager* ttad = nullptr;
    std::string bannerID, fullID, videoID;                      // not read
    BannerPosition bannerPosition = BannerPosition::ABSOLUTE;  // not read
    bool IsRewardVideoAvailable = true;                         // the availability flags are not read
    bool IsVideoAdsAvailable = true;
    bool IsFullScreenAvailable = true;
    bool IsBannerAvailable = false;
    std::function<void()> OnCompletedRewardVideo;  // set by the registrations, never called
    std::function<void()> OnFailedRewardVideo;
    std::function<void()> OnCompletedFullScreen;
    int AdOnVideo = 0;  // not read
    int AdOnFial = 0;   // interstitial requests swallowed since the last one shown, 0 to 5
    engine::GameObject* loadingMask = nullptr;
    bool isFinished = false;  // not read

    void Awake() override;
    void OnDestroy() override;

    // Fire-and-forget requests, routed by their route field.
    void ShowBanner();
    void HideBanner();
    void ShowRect();
    void HiddenShowRect();
    // Only every sixth request shows an interstitial.
    void ShowInterstitialIE();
    // `mback` runs when the activity reports the reward; never when the video is not watched.
    // `closedEarly`, when given, runs once if the player closes the video before its reward.
    void ShowRewardVideo(std::function<void()> mback, std::function<void()> closedEarly = nullptr);

    // The activity's toast and share sheet, through the first bridge that holds the activity;
    // false when no bridge does (outside the phone without the stand-in).
    static bool Toast(const std::string& text);
    static bool ShareOnActivity(const std::string& text);

    void RegisterEvent(std::function<void()> OnCompleted, std::function<void()> OnFailed);
    void RegisterEventFullScreen(std::function<void()> OnCompleted, std::function<void()> OnFailed);
    void RemoveBanner() {}
    void onInterstitialEvent(const std::string& eventName, const std::string& msg);
    void onRewardedVideoEvent(const std::string&, const std::string&) {}
    engine::GameObject* LoadingMask() const { return loadingMask; }
    engine::Routine ShowMask();  // waits 4 seconds; nothing starts it

    // A bridge going away is dropped from the facade, which must not call it any more.
    static void ForgetBridge(const AdBridge& bridge);

private:
    template <class OnGdt, class OnCsj> void Route(const std::string& route, OnGdt onGdt, OnCsj onCsj);
    GdtAd& Gdt() const;
    TtadManager& Ttad() const;
};

}  // namespace ads

#pragma once
// The GDT bridge: hands the activity its GDT identifiers when it starts, preloads the ad kinds
// on a fixed schedule, and turns each request of the ad facade into one activity call.
#include <string>

#include "ads/ad_bridge.h"

namespace ads {

class GdtAd : public AdBridge {
public:
    // The engine's Java player class and its static field holding the current activity.
    static constexpr const char* kPlayerClass = "com.pinpoint.engine.Player";
    static constexpr const char* kActivityField = "currentActivity";

    platform::JavaRef jc;   // the player class
    std::string App_ID;     // 10 digits
    std::string Banner_ID;  // 16 digits each
    std::string Inters_ID;
    std::string Video_ID;
    std::string Native_ID;

    void Start() override;

    // Preloads, called by name after start.
    void InitBanner();
    void InitRward();
    void InitNativeFK();
    void InitInters();

    // Requests of the ad facade.
    void ShowBanner();
    void HidBanner();
    void ShowNativeFK();
    void HidNativeFK();
    void ShowInters();
    void ShowReward(RewardCallback back);

    // Offered to the scene; nothing in the game calls them.
    void InitNative();
    void ShowNative();
    void HidNative();

    // The activity's reward message: runs the callback and keeps it.
    void TestBackCall();
};

}  // namespace ads

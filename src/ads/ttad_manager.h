#pragma once
// The CSJ bridge: reaches the activity when its object wakes, hands it the CSJ identifiers,
// preloads the ad kinds on a fixed schedule, and turns each request of the ad facade into one
// activity call. An identifier "0" means the placement is not used; it is passed all the same.
#include <string>

#include "ads/ad_bridge.h"

namespace ads {

class TtadManager : public AdBridge {
public:
    // The application's activity class and its static method that returns the activity.
    static constexpr const char* kActivityClass = "com.tolvane.csjad.MainActivity";

    platform::JavaRef jc;  // never assigned: the class handle of the wake is a temporary
    std::string appid;     // 7 digits
    std::string splash = "0";
    std::string bannerId_600_500;  // the rectangle ad, 9 digits
    std::string bannerId_600_90;   // 9 digits
    std::string interaction_Id;    // 9 digits
    std::string information_Id = "0";
    std::string reward_video_Id_H = "0";
    std::string reward_video_Id_V;  // 9 digits
    std::string fullScreen_video_Id_H = "0";
    std::string fullScreen_video_Id_V = "0";

    void Awake() override;

    // Preloads, called by name after wake.
    void LoadBanner();
    void Init_Banner600_500FK();
    void LoadInteraction();
    void LoadReward();

    // Requests of the ad facade.
    void BannerBtnClick();
    void BannerHidden();
    void Show_Banner600_500FK();
    void Hid_Banner600_500FK();
    void InteractionBtnClick();
    void ShowRewardADClick(RewardCallback back);

    // Offered to the scene; nothing in the game calls them.
    void LoadInformation();
    void inInformation();
    void InfoHidden();

    // The activity's reward message: runs the callback once, then forgets it.
    void TestBackCall();
};

}  // namespace ads

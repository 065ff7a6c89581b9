#include "standin/activity_methods.h"

#include <stdexcept>

namespace standin {

namespace {

// One callable method. The signature is compared as a whole, so the number, order and types of the
// arguments must all match.
struct ActivityMethod {
    const char* name;
    const char* signature;
    ActivityAction action;
};

using A = ActivityAction;

// The GDT calls first, then the CSJ calls; both networks reach the same activity.
constexpr ActivityMethod kMethods[] = {
    {"Init", "sssss", A::Accept},
    {"InitBanner", "", A::Accept},
    {"InitRward", "s", A::RewardTarget},
    {"InitNativeFK", "iiiiii", A::Accept},
    {"InitInters", "", A::Accept},
    {"ShowBanner", "", A::BannerOn},
    {"HidBanner", "", A::BannerOff},
    {"ShowNativeFK", "", A::RectOn},
    {"HidNativeFK", "", A::RectOff},
    {"ShowInters", "", A::Interstitial},
    {"ShowReward", "", A::RewardVideo},
    {"InitNative", "", A::Accept},
    {"ShowNative", "", A::Accept},
    {"HidNative", "", A::Accept},
    {"Init", "ssssssssss", A::Accept},
    {"Init_Banner600_90", "iiii", A::Accept},
    {"Init_Banner600_500", "iiiiii", A::Accept},
    {"Init_Interaction", "", A::Accept},
    {"Init_VRewardVideo", "s", A::RewardTarget},
    {"BannerloadExpressAd_600_90", "", A::BannerOn},
    {"CloseBanner600_90", "", A::BannerOff},
    {"BannerloadExpressAd_600_500_custom", "", A::RectOn},
    {"CloseBanner600_500_custom", "", A::RectOff},
    {"InteractionloadAd", "", A::Interstitial},
    {"VRewardVideo", "", A::RewardVideo},
    {"Init_FkInformation", "", A::Accept},
    {"OkFKInformation", "", A::Accept},
    {"CloseFkInformation", "", A::Accept},
    {"makeToast", "s", A::Toast},
    {"Share", "s", A::Share},
};

}  // namespace

// Preloads and RewardTarget do not count as ads, so reward targets are still recorded where ads
// are left out.
bool IsAd(ActivityAction action) {
    switch (action) {
        case A::BannerOn:
        case A::BannerOff:
        case A::RectOn:
        case A::RectOff:
        case A::Interstitial:
        case A::RewardVideo: return true;
        default: return false;
    }
}

std::string ArgumentSignature(const JavaArgs& args) {
    std::string s;
    // Whatever is not a string counts as an integer: ("a", 5) gives "si", and an empty list gives
    // "", which matches the rows without arguments.
    for (auto& a : args) s += std::holds_alternative<std::string>(a) ? 's' : 'i';
    return s;
}

ActivityAction FindActivityMethod(const std::string& method, const JavaArgs& args) {
    const std::string signature = ArgumentSignature(args);
    // No two rows share both name and signature, so the order of the rows does not affect the
    // result.
    for (auto& m : kMethods)
        if (method == m.name && signature == m.signature) return m.action;
    throw std::runtime_error("the Java activity has no method " + method + "(" + signature + ")");
}

}  // namespace standin

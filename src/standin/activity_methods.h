#pragma once
// The methods of the application's Java activity that the game may call, with their argument
// lists, and what the desktop stand-in does for each. A call outside this table fails the way
// a missing Java method fails on the phone.
#include <string>

#include "platform/java_bridge.h"

namespace standin {

// The stand-in speaks the Java bridge's own types.
using platform::JavaArg;
using platform::JavaArgs;
using platform::JavaBridge;
using platform::JavaMessage;
using platform::JavaRef;

enum class ActivityAction {
    Accept,         // start-up and preloads: nothing to show
    RewardTarget,   // remember the object named in the argument for the reward message
    Toast,          // show the argument as a toast
    BannerOn,
    BannerOff,
    RectOn,
    RectOff,
    Interstitial,
    RewardVideo,
    Share,  // the share sheet: on a desktop the text goes to the clipboard, and a toast says so
};

// The actions that show or hide an ad, which a machine without an ad network leaves out.
bool IsAd(ActivityAction action);

// "s" for a string argument, "i" for an integer, one letter each: ("Init", "sssss").
std::string ArgumentSignature(const JavaArgs& args);

// Throws std::runtime_error naming the method and its arguments when there is no such method.
ActivityAction FindActivityMethod(const std::string& method, const JavaArgs& args);

}  // namespace standin

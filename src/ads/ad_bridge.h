#pragma once
// What both ad-network bridges share: the activity object, the reward callback, calls of the
// activity's methods by name, and the back key with its toast and 1.5-second quit window.
#include <functional>
#include <string>

#include "engine/component.h"
#include "platform/java_bridge.h"

namespace ads {

using RewardCallback = std::function<void()>;

class AdBridge : public engine::Component {
public:
    // The toast in Chinese, and wherever the language table has no "back_toast".
    static constexpr const char* kBackToast = "再次按下返回退出!";
    static constexpr double kQuitWindow = 1.5;

    platform::JavaRef jo;     // the activity; empty outside the phone
    RewardCallback backCall;  // the reward callback of the last reward request
    int escapeTimes = 0;      // back-key presses counted in the current window

    void Update() override;     // the back key
    void OnDestroy() override;  // the facade must not keep a bridge that is gone
    engine::Routine Wait();     // closes the back-key window

protected:
    // Calls a method of the activity and writes the debug line; nothing at all without it.
    void CallActivity(const std::string& method, const platform::JavaArgs& args = {}, const char* logLine = nullptr);
    // Keeps `back` (replacing an earlier one) and asks the activity for the video.
    void RequestReward(RewardCallback back, const char* method, const char* logLine);
};

}  // namespace ads

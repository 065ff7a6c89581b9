#pragma once
// What both ad-network bridges share: the activity object, the reward callback, calls of the
// activity's methods by name, and the back key with its toast and 1.5-second quit window.
// The back key's press is taken by the first bridge that sees it (Input::UseKeyDown), after the
// game has had its turn at closing what is on top: with two bridges in the scene one press still
// gives one toast, and that bridge's window is the one that counts.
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
    // What the last reward request asked to run when its video is closed before the reward.
    RewardCallback closedCall;
    int escapeTimes = 0;      // back-key presses counted in the current window

    void Update() override;     // the back key
    void OnDestroy() override;  // the facade must not keep a bridge that is gone
    engine::Routine Wait();     // closes the back-key window

    // The activity's message that the video was closed before its reward point: runs the
    // request's closing action once. The reward callback stays as it was.
    void RewardClosedEarly();
    // Other calls of the activity beside the ads; nothing without it. False without it.
    bool MakeToast(const std::string& text);
    bool Share(const std::string& text);

protected:
    // Calls a method of the activity and writes the debug line; nothing at all without it.
    void CallActivity(const std::string& method, const platform::JavaArgs& args = {}, const char* logLine = nullptr);
    // Keeps `back` (replacing an earlier one) and asks the activity for the video.
    void RequestReward(RewardCallback back, const char* method, const char* logLine);
};

}  // namespace ads

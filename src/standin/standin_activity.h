#pragma once
// The desktop stand-in of the application's Java activity, the default on a desktop and in
// headless runs. It answers the Java bridge as the phone's activity would: the engine's player
// class holds it as the current activity, the CSJ activity class hands it out through
// "GetInstance", and it takes the activity's method calls by name (a call outside the
// activity's methods fails as on the phone). It shows toasts and placeholder ads on screen,
// and when a rewarded video is watched to its end it sends TestBackCall to every object name
// it was given ("GetInstance", "InitRward", "Init_VRewardVideo"). Closing the video early sends
// only RewardClosedEarly, so that the game can tell the player. "Share" hands its text to the
// host's sharing (a desktop's clipboard) and toasts when it went to the clipboard. The session records the calls
// (RecordingJavaBridge).
//
// Made without an ad network (`adNetwork` false), it is the activity of a player's window or
// web page, where no network serves ads: the ad requests draw nothing, and a rewarded video is
// a short question instead ("show the answer?"), whose yes sends TestBackCall as a watched video
// would, so the game's bookkeeping of a rewarded answer stays the same.
//
// It draws into the engine's scene, so it must be made after the engine and destroyed after
// the engine's scene is gone.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/activity_control.h"
#include "platform/java_bridge.h"
#include "standin/activity_methods.h"

namespace engine {
class Engine;
}

namespace standin {

class StandinScreen;
using platform::ActivityControl;

class StandinActivity : public JavaBridge, public ActivityControl {
public:
    static constexpr const char* kPlayerClass = "com.pinpoint.engine.Player";
    static constexpr const char* kPlayerActivityField = "currentActivity";
    static constexpr const char* kCsjClass = "com.tolvane.csjad.MainActivity";
    static constexpr const char* kRewardMessage = "TestBackCall";
    static constexpr const char* kClosedEarlyMessage = "RewardClosedEarly";
    static constexpr const char* kSharedToast = "Copied to the clipboard";

    // `labels`: the text of a language table's key in the current language (standin_screen.h).
    explicit StandinActivity(engine::Engine& engine, std::function<std::optional<std::string>(const std::string&)> labels = {},
                             bool adNetwork = true);
    ~StandinActivity() override;

    JavaRef FindClass(const std::string& className) override;
    JavaRef GetStaticObjectField(const JavaRef& cls, const std::string& field) override;
    JavaRef CallStaticObjectMethod(const JavaRef& cls, const std::string& method, const JavaArgs& args) override;
    void CallVoidMethod(const JavaRef& obj, const std::string& method, const JavaArgs& args) override;
    std::vector<JavaMessage> TakeMessages() override;

    std::vector<std::string> TakeToasts() override;
    void FinishRewardVideo() override;

    // The object names the reward message goes to, in the order they were given.
    const std::vector<std::string>& rewardTargets() const { return rewardTargets_; }

private:
    StandinScreen& Screen();
    void AddRewardTarget(const std::string& name);
    void SendReward();
    void Send(const char* message);
    void ShowToast(const std::string& text);

    engine::Engine& engine_;
    JavaRef playerClass_, csjClass_, activity_;
    StandinScreen* screen_ = nullptr;  // made on first use
    std::function<std::optional<std::string>(const std::string&)> labels_;
    bool adNetwork_;
    std::vector<std::string> rewardTargets_;
    std::vector<JavaMessage> messages_;
    std::vector<std::string> toasts_;
};

}  // namespace standin

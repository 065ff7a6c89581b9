/*
 * Forwards requests to the Java object jo and quits the game on a second press of back. Without jo
 * the requests do nothing, and those that return a bool give false. Back presses are counted in
 * escapeTimes, which Update raises and the Wait coroutine sets back to zero.
 */
#include "ads/ad_bridge.h"

#include <utility>

#include "ads/admob_interface.h"
#include "content/game_labels.h"
#include "content/localization_manager.h"
#include "engine/engine.h"

namespace ads {

void AdBridge::CallActivity(const std::string& method, const platform::JavaArgs& args, const char* logLine) {
    platform::JavaBridge* java = engine().java();
    if (!jo || !java) return;
    java->CallVoidMethod(jo, method, args);
    if (logLine) engine().log().Info(logLine);
}

void AdBridge::RequestReward(RewardCallback back, const char* method, const char* logLine) {
    if (!jo) return;
    backCall = std::move(back);
    CallActivity(method, {}, logLine);
}

void AdBridge::RewardClosedEarly() {
    // closedCall is emptied before it runs, so a second close calls nothing and the callback may
    // store a new one.
    if (RewardCallback closed = std::exchange(closedCall, nullptr)) closed();
}

bool AdBridge::MakeToast(const std::string& text) {
    if (!jo) return false;
    CallActivity("makeToast", {text});
    return true;
}

bool AdBridge::Share(const std::string& text) {
    if (!jo) return false;
    CallActivity("Share", {text});
    return true;
}

void AdBridge::Update() {
    // A key is down in the frame it goes down only: a held key counts once. Taking the press
    // leaves nothing of it for the other bridge.
    if (!engine().input().UseKeyDown("back")) return;
    if (escapeTimes == 0)
        CallActivity("makeToast", {LocalizationManager::GetInstance().GetValue(labels::kBackToast).value_or(kBackToast)});
    // The first press takes the count from 0 to 1 and starts Wait; another within kQuitWindow
    // seconds makes it 2 and quits. After the reset a press counts as the first again.
    ++escapeTimes;
    StartCoroutine("Wait");
    if (escapeTimes > 1) {
        StopCoroutine("Wait");
        engine().host().Quit();
    }
}

engine::Routine AdBridge::Wait() {
    co_await engine::WaitForSeconds{kQuitWindow};
    escapeTimes = 0;
}

void AdBridge::OnDestroy() { AdmobInterface::ForgetBridge(*this); }

}  // namespace ads

/*
 * Plays the part of the Java activity inside the process. The game first obtains a class handle,
 * then the activity handle, and passes the latter to CallVoidMethod, which looks up the action and
 * draws on an overlay created at first use. Answers are not delivered directly: reward messages
 * and toasts wait in queues until TakeMessages and TakeToasts collect them.
 */
#include "standin/standin_activity.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "standin/activity_methods.h"
#include "engine/engine.h"
#include "platform/host.h"
#include "standin/standin_screen.h"

namespace standin {

// A handle is recognised by its address and the number inside is not read here, so each call
// yields a distinct one.
static JavaRef NewHandle() { return JavaRef(std::make_shared<int>(0)); }

// An empty handle matches nothing, not even another empty one, so the result of a failed FindClass
// is refused by the calls that follow.
static bool Same(const JavaRef& a, const JavaRef& b) { return a && a.get() == b.get(); }

StandinActivity::StandinActivity(engine::Engine& engine, std::function<std::optional<std::string>(const std::string&)> labels,
                                 bool adNetwork)
    : engine_(engine), playerClass_(NewHandle()), csjClass_(NewHandle()), activity_(NewHandle()), labels_(std::move(labels)),
      adNetwork_(adNetwork) {}

// The overlay's callbacks capture this object, so they are cleared in case the overlay outlives
// it.
StandinActivity::~StandinActivity() {
    if (screen_) screen_->onGone = screen_->onRewardWatched = screen_->onRewardClosedEarly = nullptr;
}

JavaRef StandinActivity::FindClass(const std::string& className) {
    if (className == kPlayerClass) return playerClass_;
    if (className == kCsjClass) return csjClass_;
    return {};
}

JavaRef StandinActivity::GetStaticObjectField(const JavaRef& cls, const std::string& field) {
    if (Same(cls, playerClass_) && field == kPlayerActivityField) return activity_;
    throw std::runtime_error("no static Java field " + field + " on that class");
}

JavaRef StandinActivity::CallStaticObjectMethod(const JavaRef& cls, const std::string& method, const JavaArgs& args) {
    if (!Same(cls, csjClass_) || method != "GetInstance" || ArgumentSignature(args) != "s")
        throw std::runtime_error("no static Java method " + method + "(" + ArgumentSignature(args) + ") on that class");
    // The argument names an object to be told of rewards. The handle returned is the same one the
    // player class's field gives, so either route reaches all the methods.
    AddRewardTarget(std::get<std::string>(args[0]));
    return activity_;
}

void StandinActivity::CallVoidMethod(const JavaRef& obj, const std::string& method, const JavaArgs& args) {
    if (!Same(obj, activity_)) throw std::runtime_error("Java call " + method + " on an object that is not the activity");
    // Read only on request, as many methods have no arguments. The lookup below runs first, and
    // its signature match guarantees that toast, share and reward target calls carry exactly one
    // string.
    auto text = [&] { return std::get<std::string>(args[0]); };
    const ActivityAction action = FindActivityMethod(method, args);
    if (!adNetwork_) {
        // No network: nothing to draw for an ad, and the answer is asked for instead of earned.
        if (action == ActivityAction::RewardVideo) Screen().ShowAnswerQuestion();
        // A reward video counts as an ad as well, so after the question is shown it leaves here
        // and does not reach ShowRewardVideo below.
        if (IsAd(action)) return;
    }
    switch (action) {
        case ActivityAction::Accept: break;
        case ActivityAction::RewardTarget: AddRewardTarget(text()); break;
        case ActivityAction::Toast: ShowToast(text()); break;
        case ActivityAction::Share:
            // A machine that shows a share sheet of its own needs no word about a clipboard.
            if (engine_.host().Share(text())) ShowToast(kSharedToast);
            break;
        case ActivityAction::BannerOn: Screen().ShowBanner(true); break;
        case ActivityAction::BannerOff: Screen().ShowBanner(false); break;
        case ActivityAction::RectOn: Screen().ShowRect(true); break;
        case ActivityAction::RectOff: Screen().ShowRect(false); break;
        case ActivityAction::Interstitial: Screen().ShowInterstitial(); break;
        case ActivityAction::RewardVideo: Screen().ShowRewardVideo(); break;
    }
}

std::vector<JavaMessage> StandinActivity::TakeMessages() {
    // Asked before every frame (and by the desktop loop between frames): a scene loaded since
    // lies above the overlay until it moves back on top.
    if (screen_) screen_->KeepOnTop();
    // The exchange empties the queue as it hands it over, so each message is delivered once.
    return std::exchange(messages_, {});
}

std::vector<std::string> StandinActivity::TakeToasts() { return std::exchange(toasts_, {}); }

// Ends whichever of the two is open and sends the reward even if neither is. The pointer is tested
// again for the second check because onGone can clear it in between.
void StandinActivity::FinishRewardVideo() {
    if (screen_ && screen_->rewardVideoShowing()) screen_->EndRewardVideo();
    if (screen_ && screen_->answerQuestionShowing()) screen_->EndAnswerQuestion();
    SendReward();
}

// Once onGone has cleared the pointer, the next use builds a fresh overlay and connects its
// callbacks and labels anew.
StandinScreen& StandinActivity::Screen() {
    if (!screen_) {
        screen_ = &StandinScreen::Create(engine_);
        screen_->onRewardWatched = [this] { SendReward(); };
        screen_->onRewardClosedEarly = [this] { Send(kClosedEarlyMessage); };
        screen_->onGone = [this] { screen_ = nullptr; };
        screen_->labels = labels_;
        screen_->Translate();
    }
    return *screen_;
}

// A name is kept once, so repeating a preload for the same object does not double its reward
// messages.
void StandinActivity::AddRewardTarget(const std::string& name) {
    if (std::find(rewardTargets_.begin(), rewardTargets_.end(), name) == rewardTargets_.end()) rewardTargets_.push_back(name);
}

void StandinActivity::SendReward() { Send(kRewardMessage); }

// Queues one message per target: with two names recorded, one reward gives two messages, and with
// none it gives nothing.
void StandinActivity::Send(const char* message) {
    for (auto& name : rewardTargets_) messages_.push_back({name, message, ""});
}

void StandinActivity::ShowToast(const std::string& text) {
    toasts_.push_back(text);
    Screen().ShowToast(text);
}

}  // namespace standin

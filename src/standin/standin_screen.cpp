/*
 * Runs the overlay's parts: showing one sets its labels and switches its object on, and Update
 * ends the timed ones. The video and the toast are each driven by one end time in game seconds,
 * where -1 means not showing, while the interstitial and the question have no state beyond their
 * object being active. Results leave through the callbacks, which the owner sets after Create and
 * which may stay empty.
 */
#include "standin/standin_screen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/class_registry.h"
#include "engine/engine.h"
#include "content/execution_order.h"
#include "engine/game_object.h"
#include "engine/scene_loader.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "content/game_labels.h"
#include "standin/standin_layout.h"

namespace standin {

// Game time is a sum of frame steps; an end at exactly 5 s must not slip a frame.
static constexpr double kTimeSlack = 1e-7;

// The component comes from the layout's own "StandinScreen" entry, so nothing is added here.
// KeepOnTop runs at once because it also sets the scale.
StandinScreen& StandinScreen::Create(engine::Engine& engine) {
    engine::GameObject* root = engine::BuildTree(engine, StandinLayout(), nullptr, "stand-in activity");
    engine.KeepAcrossLoads(*root);
    auto* screen = root->GetComponent<StandinScreen>();
    screen->KeepOnTop();
    return *screen;
}

// Paths start below the overlay's root. A wrong one throws with the path in its message instead of
// passing a null on.
engine::GameObject& StandinScreen::Part(const char* path) const {
    engine::GameObject* part = gameObject().Find(path);
    if (!part) throw std::logic_error(std::string("stand-in activity: no part ") + path);
    return *part;
}

namespace {
struct PartLabel {
    const char* path;
    const char* key;
};
// The toast and the countdown are absent because their text is set each time they show.
constexpr PartLabel kPartLabels[] = {
    {"Banner/Label", labels::kStandinBanner},
    {"Rect/Label", labels::kStandinRect},
    {"Interstitial/Panel/Label", labels::kStandinInterstitial},
    {"Interstitial/Panel/CloseBtn/Label", labels::kStandinClose},
    {"RewardVideo/Title", labels::kStandinVideo},
    {"RewardVideo/CloseBtn/Label", labels::kStandinClose},
    {"AnswerQuestion/Card/Text", labels::kAnswerQuestion},
    {"AnswerQuestion/Card/YesBtn/Label", labels::kAnswerYes},
    {"AnswerQuestion/Card/NoBtn/Label", labels::kAnswerNo},
};
}  // namespace

void StandinScreen::Translate() {
    if (!labels) return;
    // A key the table lacks leaves the label as it was.
    for (const PartLabel& p : kPartLabels)
        if (auto text = labels(p.key)) Part(p.path).GetComponent<engine::Text>()->SetText(*text);
}

void StandinScreen::ShowBanner(bool on) {
    Translate();
    Part("Banner").SetActive(on);
}

void StandinScreen::ShowRect(bool on) {
    Translate();
    Part("Rect").SetActive(on);
}

void StandinScreen::ShowInterstitial() {
    Translate();
    Part("Interstitial").SetActive(true);
}

void StandinScreen::CloseInterstitial() { Part("Interstitial").SetActive(false); }

void StandinScreen::ShowRewardVideo() {
    // The end is set before ShowCountdown, which reads it, so the first number shown is 5.
    videoEnds_ = engine().time() + kRewardSeconds;
    Translate();
    Part("RewardVideo").SetActive(true);
    ShowCountdown();
}

void StandinScreen::CloseRewardVideo() {
    if (!rewardVideoShowing()) return;
    // The video is ended before the callback runs, so a callback that starts a new video does not
    // have it closed again.
    EndRewardVideo();
    if (onRewardClosedEarly) onRewardClosedEarly();
}

void StandinScreen::EndRewardVideo() {
    videoEnds_ = -1;
    Part("RewardVideo").SetActive(false);
}

bool StandinScreen::rewardVideoShowing() const { return videoEnds_ >= 0; }

void StandinScreen::ShowAnswerQuestion() {
    Translate();
    Part("AnswerQuestion").SetActive(true);
}

void StandinScreen::ConfirmAnswer() {
    // A second tap finds the question gone and grants no second reward.
    if (!answerQuestionShowing()) return;
    EndAnswerQuestion();
    if (onRewardWatched) onRewardWatched();
}

void StandinScreen::DeclineAnswer() { EndAnswerQuestion(); }

void StandinScreen::EndAnswerQuestion() { Part("AnswerQuestion").SetActive(false); }

bool StandinScreen::answerQuestionShowing() const { return Part("AnswerQuestion").activeSelf(); }

void StandinScreen::ShowCountdown() {
    // Rounds up, so the last second reads 1 and not 0. With 3.00000001 s left the slack makes it
    // 3, where a plain ceil would give 4.
    int left = std::max(0, int(std::ceil(videoEnds_ - engine().time() - kTimeSlack)));
    std::string text = "{0}";  // the seconds alone, without a table
    if (labels)
        if (auto format = labels(labels::kStandinCountdown)) text = *format;
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(left));
    Part("RewardVideo/Countdown").GetComponent<engine::Text>()->SetText(text);
}

void StandinScreen::ShowToast(const std::string& text) {
    // A new toast replaces the text of one still showing and starts its two seconds again; there
    // is no queue.
    toastEnds_ = engine().time() + kToastSeconds;
    Part("Toast/Label").GetComponent<engine::Text>()->SetText(text);
    Part("Toast").SetActive(true);
}

void StandinScreen::KeepOnTop() {
    auto& roots = engine().scene().roots();
    if (roots.empty() || roots.back().get() != &gameObject()) gameObject().SetParent(nullptr, false);
    engine::Vec2 screen = engine().screenSize();
    // The smaller ratio keeps the whole layout on screen: 1136 by 640 pixels gives min(1.775,
    // 0.563), so 0.563.
    gameObject().GetComponent<engine::CanvasScaler>()->scaleFactor = std::min(screen.x / kLayoutWidth, screen.y / kLayoutHeight);
}

void StandinScreen::Update() {
    // Whether the part shows is asked first, so a back press is not taken while there is nothing
    // to close.
    if (rewardVideoShowing() && engine().input().UseKeyDown("back")) CloseRewardVideo();
    if (Part("Interstitial").activeSelf() && engine().input().UseKeyDown("back")) CloseInterstitial();
    if (answerQuestionShowing() && engine().input().UseKeyDown("back")) DeclineAnswer();
    double now = engine().time() + kTimeSlack;
    if (toastEnds_ >= 0 && now >= toastEnds_) {
        toastEnds_ = -1;
        Part("Toast").SetActive(false);
    }
    // Also reached after the back key closed the video above, so a video closed in the very frame
    // it would end gives no reward.
    if (!rewardVideoShowing()) return;
    if (now < videoEnds_) {
        ShowCountdown();
        return;
    }
    // Ended first, so that each countdown reports its reward once.
    EndRewardVideo();
    if (onRewardWatched) onRewardWatched();
}

bool StandinScreen::WantsFrames() const { return toastEnds_ >= 0 || videoEnds_ >= 0 || answerQuestionShowing(); }

void StandinScreen::OnDestroy() {
    if (onGone) onGone();
}

// Runs at program start. The type name and the method names must match the strings in the layout.
static const bool registered = engine::Register<StandinScreen>("StandinScreen")
                                   .Order(order::Overlay)
                                   .Method("CloseInterstitial", &StandinScreen::CloseInterstitial)
                                   .Method("CloseRewardVideo", &StandinScreen::CloseRewardVideo)
                                   .Method("ConfirmAnswer", &StandinScreen::ConfirmAnswer)
                                   .Method("DeclineAnswer", &StandinScreen::DeclineAnswer)
                                   .Done();

}  // namespace standin

#pragma once
// What the stand-in activity puts on the screen, drawn with the engine's own widgets on a root
// of the scene that is kept across loads and stays the last root, so it draws on top and takes
// taps first: the placeholder ads, the rewarded video's countdown (in game time), toasts, and
// where no ad network serves the game, the question that stands for the video ("show the answer?").
// While the interstitial or the video shows, the back key closes it as its close button does,
// before the game sees the press (as the phone's ad screens take the back key).
#include <functional>
#include <optional>
#include <string>

#include "engine/component.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace standin {

class StandinScreen : public engine::Component {
public:
    static constexpr double kToastSeconds = 2;
    static constexpr double kRewardSeconds = 5;
    static constexpr float kLayoutWidth = 640, kLayoutHeight = 1136;

    // Builds the overlay as a new root of the scene.
    static StandinScreen& Create(engine::Engine& engine);

    std::function<void()> onRewardWatched;      // the countdown reached its end, or the player said yes
    std::function<void()> onRewardClosedEarly;  // the player closed the video before its end
    std::function<void()> onGone;           // the overlay is being destroyed
    // The text of a language table's key in the game's current language, if it has one: the
    // placeholders speak the player's language (content/game_labels.h), and English without it.
    std::function<std::optional<std::string>(const std::string& key)> labels;

    void ShowBanner(bool on);
    void ShowRect(bool on);
    void ShowInterstitial();
    void CloseInterstitial();
    // A new video while one shows starts the countdown again.
    void ShowRewardVideo();
    void CloseRewardVideo();  // the player closes it early: no reward
    void EndRewardVideo();    // the video ends and its overlay goes
    bool rewardVideoShowing() const;
    // In place of the video where there is no ad network: yes counts as the video watched, no
    // (or the back key) closes the question and nothing else happens.
    void ShowAnswerQuestion();
    void ConfirmAnswer();
    void DeclineAnswer();
    void EndAnswerQuestion();
    bool answerQuestionShowing() const;
    void ShowToast(const std::string& text);
    // Sets the placeholders' labels in the current language (which a scene reload may change):
    // when made, and each time a placeholder shows.
    void Translate();

    // Moves the overlay back to the last root (a scene load appends its roots after it) and
    // fits it to the screen.
    void KeepOnTop();

    void Update() override;
    bool WantsFrames() const override;
    void OnDestroy() override;

private:
    engine::GameObject& Part(const char* path) const;
    void ShowCountdown();

    double toastEnds_ = -1;  // game time; negative while no toast shows
    double videoEnds_ = -1;
};

}  // namespace standin

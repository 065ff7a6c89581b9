#pragma once
// The start screen: start (continue at the current question), the sound switch, a review
// button that opens another app of ours in the store, unlock-all (which asks first), and the links to the user
// agreement and the privacy policy. The splash opens it, the stage select's back button
// returns to it.
#include "core/base_panel.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Varo {

class VaroStartGamePanel : public BasePanel {
public:
    engine::Image* music = nullptr;  // the sound switch's picture; set in the scene

    void Start() override;

    void OnStartBtn();  // bound in the scene
    void OnReviewBtn();
    void OnMusicBtn();
    void MusicOn();
    void MusicOff();
    void OnOpenBtn();          // unlock-all: asks first
    void OnUnlockConfirmed();  // the question's yes: every chapter and question opens
    void OnUtextBtn();  // the user agreement, bound in the scene
    void OnPtextBtn();  // the privacy policy, bound in the scene

private:
    engine::Button* startBtn = nullptr;
};

}  // namespace Varo

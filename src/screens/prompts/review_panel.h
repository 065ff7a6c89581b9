#pragma once
// The rate-the-game prompt: "no thanks" closes it; "review" sends the player to the game's
// store page the first time (the flag is saved) and closes it. It starts active so that its
// start-up runs, then deactivates itself until a control of the scene shows it.
#include "engine/component.h"

class ReviewPanel : public engine::Component {
public:
    int num = 0;  // not read

    void Start() override;
    void OnNoThanksBtn();
    void OnReviewBtn();
};

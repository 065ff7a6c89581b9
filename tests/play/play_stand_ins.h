#pragma once
// Stand-ins for the screens around the play that other parts of the game build: the start
// screen's play button, the stage intro, the stage select with its solved counter, and plain
// panels (settings). They register like the real panels and note what is asked of them.
#include <string>
#include <vector>

#include "core/base_panel.h"
#include "core/screen_views.h"
#include "play/solved_counter_view.h"

namespace play_test {

// What the stand-ins were asked, in order ("StageStrart.ChangeAllText C1S2").
std::vector<std::string>& Journal();

// Starts a question the way the start screen does: the game screen and the question panel.
class StartStandIn : public engine::Component {
public:
    void Play();
};

// StageStrart: shows over the game when a new stage begins; its "CloseBtn" hides it.
class StageIntroStandIn : public BasePanel, public StageIntroView {
public:
    void Start() override;
    void ChangeStageStartImage() override;
    void ChangeAllText() override;
    void Close() { Hide(); }
};

// ChoiceLevelPanel: keeps the solved counter; its "CloseBtn" hides it.
class StageSelectStandIn : public BasePanel, public SolvedCounterView {
public:
    int rightNum = 0;
    int shownRightNum = -1;  // what ChangeRightNum last showed; -1: never asked

    void Start() override;
    int& RightNum() override { return rightNum; }
    void ChangeRightNum() override { shownRightNum = rightNum; }
    void Close() { Hide(); }
};

// Any other panel, registered under the name in its `panel` field.
class PlainStandIn : public BasePanel {
public:
    std::string panel;
    void Start() override;
};

}  // namespace play_test

#pragma once
// A stand-in for the play screens the navigation screens open and the game manager refreshes:
// a panel that registers under the name the scene gives and counts what is asked of it.
#include <map>
#include <string>

#include "core/base_panel.h"
#include "core/screen_views.h"

namespace screens_test {

// Calls by "<panel>.<operation>" since the counts were last cleared.
std::map<std::string, int>& Calls();

class PlayStandin : public BasePanel, public GameScreenView, public QuestionView, public HintView, public SolveView {
public:
    std::string panel;

    void Start() override;
    void ChangeImage() override { Count("ChangeImage"); }
    void ChangeInfo() override { Count("ChangeInfo"); }
    void ChanegeHintInfo() override { Count("ChanegeHintInfo"); }
    void ChangeRightImageAndText() override { Count("ChangeRightImageAndText"); }

private:
    void Count(const std::string& what) { ++Calls()[panel + "." + what]; }
};

}  // namespace screens_test

#pragma once
// Stand-ins for the screens the game manager drives, for the core and content tests. They
// register under the panel name given in the scene and write what is asked of them into a
// shared journal ("GamePanel.ChangeImage C1S2": the call and the record it found current).
#include <string>
#include <vector>

#include "core/base_panel.h"
#include "core/screen_views.h"

namespace core_probe {

std::vector<std::string>& Journal();

// A panel that is every screen the manager refreshes.
class ProbePanel : public BasePanel, public GameScreenView, public QuestionView, public HintView, public SolveView,
                   public StageIntroView {
public:
    std::string panel;  // the PanelName to register under
    bool hides = true;  // false: stays visible at start, like the splash

    void Start() override;
    void Show() override;
    void ChangeImage() override;
    void ChangeInfo() override;
    void ChanegeHintInfo() override;
    void ChangeRightImageAndText() override;
    void ChangeStageStartImage() override;
    void ChangeAllText() override;

private:
    void Note(const std::string& what);
};

// A panel that is none of those screens.
class PlainPanel : public BasePanel {
public:
    std::string panel;
    void Start() override;
};

// A tap target: notes "<object>.Tapped".
class TapCounter : public engine::Component {
public:
    void Tapped();
};

}  // namespace core_probe

#pragma once
// The first wrong verdict (NotPanel): its close button leads to the wrong panel.
#include "play/verdict_panel.h"

namespace Varo {

class VaroBuZhegnQuePanel : public VerdictPanel {
public:
    void Start() override { StartAs(PanelName::NotPanel, "Ad"); }
    void Show() override;

protected:
    PanelName Next() const override { return PanelName::WrongPanel; }
};

}  // namespace Varo

#pragma once
// The right verdict (RigthtPanel): its close button leads to the result panel.
#include "play/verdict_panel.h"

namespace Varo {

class VaroZhengQuePanel : public VerdictPanel {
public:
    void Start() override { StartAs(PanelName::RigthtPanel, "AdBG"); }
    void Show() override;

protected:
    PanelName Next() const override { return PanelName::SolvePanel; }
};

}  // namespace Varo

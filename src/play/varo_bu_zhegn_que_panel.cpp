#include "play/varo_bu_zhegn_que_panel.h"

#include "engine/class_registry.h"

namespace Varo {

// The ads change first, then it shows.
void VaroBuZhegnQuePanel::Show() {
    SwapBannerForRect();
    BasePanel::Show();
}

static const bool registered = engine::Register<VaroBuZhegnQuePanel, VerdictPanel>("VaroBuZhegnQuePanel").Done();

}  // namespace Varo

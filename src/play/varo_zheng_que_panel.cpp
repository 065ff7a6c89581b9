#include "play/varo_zheng_que_panel.h"

#include "engine/class_registry.h"

namespace Varo {

// Shown first, then the ads change.
void VaroZhengQuePanel::Show() {
    BasePanel::Show();
    SwapBannerForRect();
}

static const bool registered = engine::Register<VaroZhengQuePanel, VerdictPanel>("VaroZhengQuePanel").Done();

}  // namespace Varo

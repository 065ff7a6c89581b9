#include "play/varo_bu_zhegn_que_panel.h"

#include "core/ui_game_manager.h"
#include "engine/class_registry.h"

namespace Varo {

// The ads change first, then it shows. The question counts as missed until it is solved.
void VaroBuZhegnQuePanel::Show() {
    UIGameManager& m = UIGameManager::Instance();
    m.Record().NoteMiss(m.CurrentQuestion());
    SwapBannerForRect();
    BasePanel::Show();
}

static const bool registered = engine::Register<VaroBuZhegnQuePanel, VerdictPanel>("VaroBuZhegnQuePanel").Done();

}  // namespace Varo

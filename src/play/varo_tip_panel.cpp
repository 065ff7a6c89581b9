/*
 * Shows the current section's hint, fetched from UIGameManager each time ChanegeHintInfo is
 * called; Start must have found the text widget by then.
 */
#include "play/varo_tip_panel.h"

#include "core/ui_game_manager.h"
#include "engine/class_registry.h"
#include "content/execution_order.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "play/child_lookup.h"

namespace Varo {

void VaroTipPanel::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(PanelName::HintPanel, this);
    hintText = &Child<engine::Text>(*this, "bg/HintBg/ShowTextBG/HintText");
    BindButton(*this, "bg/HintBg/ShowTextBG/CloseBtn", &VaroTipPanel::OnCloseBtn);
    Hide();
}

// Requires a current section. The method's spelling is shared with the HintView override and the
// registered string, so a rename has to change them all together.
void VaroTipPanel::ChanegeHintInfo() { hintText->SetText(UIGameManager::Instance().currentSection->hint); }

static const bool registered = engine::Register<VaroTipPanel, BasePanel>("VaroTipPanel")
                                   .Order(order::Panels)
                                   .Method("ChanegeHintInfo", &VaroTipPanel::ChanegeHintInfo)
                                   .Method("OnCloseBtn", &VaroTipPanel::OnCloseBtn)
                                   .Done();

}  // namespace Varo

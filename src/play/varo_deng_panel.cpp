#include "play/varo_deng_panel.h"

#include "core/ui_game_manager.h"
#include "engine/class_registry.h"
#include "content/execution_order.h"
#include "engine/widgets/button.h"
#include "play/child_lookup.h"

namespace Varo {

void VaroDengPanel::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(PanelName::WaitPanel, this);
    closeBtn = &Child<engine::Button>(*this, "CloseBtn");
    ad = &ChildObject(*this, "Ad");
    closeBtn->AddListener([this] { OnCloseBtn(); });
    Hide();
}

void VaroDengPanel::OnCloseBtn() {
    UIGameManager::Instance().OpenPanel(PanelName::ChoiceLevelPanel);
    Hide();
}

void VaroDengPanel::CloseADS() { ad->SetActive(false); }

static const bool registered = engine::Register<VaroDengPanel, BasePanel>("VaroDengPanel")
                                   .Order(order::Panels)
                                   .Method("OnCloseBtn", &VaroDengPanel::OnCloseBtn)
                                   .Method("CloseADS", &VaroDengPanel::CloseADS)
                                   .Done();

}  // namespace Varo

/*
 * Shared behaviour of the verdict panels: a derived class calls StartAs with its panel name and ad
 * path, and its Next() decides where the close button leads.
 */
#include "play/verdict_panel.h"

#include "core/ui_game_manager.h"
#include "engine/class_registry.h"
#include "content/execution_order.h"
#include "engine/widgets/button.h"
#include "play/child_lookup.h"
#include "play/play_services.h"

namespace Varo {

void VerdictPanel::StartAs(PanelName self, const char* adPath) {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(self, this);
    BindButton(*this, "CloseBtn", &VerdictPanel::OnCloseBtn);
    ad = &ChildObject(*this, adPath);
    Hide();
}

void VerdictPanel::SwapBannerForRect() {
    // Without an ad service, both swaps are skipped and the panel works the same.
    if (auto* ads = Ads()) {
        ads->HideBanner();
        ads->ShowRect();
    }
}

void VerdictPanel::OnCloseBtn() {
    if (auto* ads = Ads()) {
        ads->HiddenShowRect();
        ads->ShowBanner();
    }
    // Next() is virtual, so this one handler serves each verdict; for VaroZhengQuePanel it opens
    // SolvePanel.
    UIGameManager::Instance().OpenPanel(Next());
    Hide();
}

// Turns off the ad frame only; the ad service is not told.
void VerdictPanel::CloseADS() { ad->SetActive(false); }

static const bool registered = engine::Register<VerdictPanel, BasePanel>("VerdictPanel")
                                   .Order(order::Panels)
                                   .Method("OnCloseBtn", &VerdictPanel::OnCloseBtn)
                                   .Method("CloseADS", &VerdictPanel::CloseADS)
                                   .Done();

}  // namespace Varo

/*
 * Lists one line of play figures per case whenever the panel shows, and gives way to
 * ChoiceLevelPanel on closing. Start registers it as WaitPanel, finds its parts and hides it. Show
 * then rebuilds the recap from the game manager's data, so the lines follow the progress made
 * since the last showing.
 */
#include "play/varo_deng_panel.h"

#include <algorithm>
#include <string>

#include "content/game_labels.h"
#include "core/play_figures.h"
#include "core/player_notices.h"
#include "core/ui_game_manager.h"
#include "engine/class_registry.h"
#include "content/execution_order.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "play/child_lookup.h"

namespace Varo {

void VaroDengPanel::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(PanelName::WaitPanel, this);
    BindButton(*this, "CloseBtn", &VaroDengPanel::OnCloseBtn);
    // ChildObject throws when "Ad" is absent, so CloseADS can use the pointer without a check once
    // Start has run.
    ad = &ChildObject(*this, "Ad");
    // A scene of its own (a content folder's) may leave the recap out.
    if (engine::GameObject* place = gameObject().Find("Card/Recap")) recap = place->GetComponent<engine::Text>();
    Hide();
}

void VaroDengPanel::Show() {
    BasePanel::Show();
    if (!recap) return;
    UIGameManager& m = UIGameManager::Instance();
    std::string lines;
    // The smaller count bounds the loop: with stageNum 5 and 3 entries in jsonDataList, cases 1 to
    // 3 get a line. Without a stageconfig the recap is set to empty text.
    const int cases = m.stageconfig ? std::min<int>(m.stageconfig->stageNum, int(m.jsonDataList.size())) : 0;
    for (int c = 1; c <= cases; ++c) {
        const PlayFigures f = CaseFigures(m, c);
        if (!lines.empty()) lines += "\n";
        lines += TableText(labels::kEndRecapLine, {CaseLabel(c), std::to_string(f.solved), std::to_string(f.questions),
                                                   std::to_string(f.firstTry), std::to_string(f.answerShown)});
    }
    recap->SetText(lines);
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

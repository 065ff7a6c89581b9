/*
 * Makes its rows anew for each case instead of reusing them. Start only finds the container,
 * registers the panel and hides it; UpdateInfo then removes the old rows and copies the template
 * once per stage. Set stageId before calling UpdateInfo, because every row takes its case from it.
 */
#include "screens/stage_select/varo_section_panel.h"

#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "content/execution_order.h"
#include "engine/widgets/button.h"
#include "screens/common/screen_lookup.h"
#include "screens/stage_select/varo_zhang_jie.h"

namespace Varo {

void VaroSectionPanel::Start() {
    BasePanel::Start();
    sectionObjList.clear();
    sectionObj = "Prefab/Section";
    contentTrans = &ChildObject(*this, "bg/Section Scroll View/Viewport/Content");
    BindButton(*this, "bg/Section Scroll View/CloseBtn", &VaroSectionPanel::OnCloseBtn);
    UIGameManager& m = UIGameManager::Instance();
    m.AddPanel(PanelName::SectionPanel, this);
    m.ClosePanel(PanelName::ChoiceLevelPanel);  // it has hidden itself already
    Hide();
}

void VaroSectionPanel::UpdateInfo(int sectionNum) {
    Clear();
    for (int n = 1; n <= sectionNum; ++n) {
        engine::GameObject* copy = engine().Instantiate(sectionObj, contentTrans);
        // The name is the one place where the row is given its stage number, as its stageId below
        // holds the case.
        copy->SetName("Section" + std::to_string(n));
        VaroZhangJie& row = ComponentOn<VaroZhangJie>(*copy);
        row.stageId = stageId;
        row.Init();
        row.ChangeSectionInfo();
        sectionObjList.push_back(copy);
    }
}

void VaroSectionPanel::Clear() {
    for (engine::GameObject* row : sectionObjList) engine().scene().Destroy(row);  // gone at the end of the frame
    // Emptied at once although the objects last until the frame ends, so Rows() does not return
    // rows that are about to go.
    sectionObjList.clear();
}

void VaroSectionPanel::OnCloseBtn() { Hide(); }

static const bool registered = engine::Register<VaroSectionPanel, BasePanel>("VaroSectionPanel")
                                   .Order(order::SectionList)
                                   .Field("stageId", &VaroSectionPanel::stageId)
                                   .Done();

}  // namespace Varo

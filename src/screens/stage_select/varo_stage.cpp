#include "screens/stage_select/varo_stage.h"

#include "content/level_language.h"
#include "content/localization_manager.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "engine/transform.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "screens/common/name_number.h"
#include "screens/common/picture.h"
#include "screens/common/screen_lookup.h"
#include "screens/stage_select/varo_section_panel.h"
#include "screens/stage_select/varo_zhang_jie.h"

namespace Varo {

void VaroStage::Init() {
    stageTitle = &BindButton(*this, "StageTitle", &VaroStage::OnContinueBtn);
    continueBtn = &BindButton(*this, "ContinueBtn", &VaroStage::OnContinueBtn);
    section1 = &Child<VaroZhangJie>(*this, "Section1");
    section2 = &Child<VaroZhangJie>(*this, "Section2");
    section3 = &Child<VaroZhangJie>(*this, "Section3");
    section4 = &Child<VaroZhangJie>(*this, "Section4");
    bg = &ChildObject(*this, "StageTitle/bg");
    stageId = NumberInName(gameObject().name(), "Stage");
}

void VaroStage::UpdateAllInfo() {
    VaroZhangJie* sections[] = {section1, section2, section3, section4};
    for (auto* s : sections) s->stageId = stageId;
    // The banner writes the case's name: the one drawn for the player's language where the case
    // has it, else the Chinese one.
    const std::string title = "Texture/stage/title_" + std::to_string(stageId - 1);
    auto& banner = ComponentOn<engine::Image>(stageTitle->gameObject());
    ShowPicture(engine(), banner, title);
    ShowPicture(engine(), banner, title + PictureEnding(LocalizationManager::GetInstance().language));
    for (auto* s : sections) s->Init();
    for (auto* s : sections) s->ChangeSectionInfo();
    FitToStages();
    OpenTitle();
}

int VaroStage::StagesListed() const {
    // The stages the game plays of this case (the index's count) that its level file holds.
    UIGameManager& m = UIGameManager::Instance();
    // A case past the index's entries has no stage the game could play.
    const bool indexed = m.stageconfig && stageId >= 1 && std::size_t(stageId) <= m.stageconfig->stage.size();
    const int played = indexed ? m.GetSectionNum(stageId) : 0;
    int listed = 0;
    for (int n = 1; n <= 4 && n <= played; ++n) {
        bool held = false;
        for (auto& stage : m.GetJsonInfo(stageId)->stage) held = held || stage->stageId == n;
        if (!held) break;
        listed = n;
    }
    return listed;
}

void VaroStage::FitToStages() {
    VaroZhangJie* sections[] = {section1, section2, section3, section4};
    engine::Transform& own = transform();
    engine::Transform& cont = continueBtn->transform();
    if (fullHeight_ < 0) {
        fullHeight_ = own.sizeDelta().y;
        continueY_ = cont.anchoredPosition().y;
    }
    const int listed = StagesListed();
    for (int i = 0; i < 4; ++i) sections[i]->gameObject().SetActive(i < listed);
    // Every entry lies one pitch below the one before it.
    const float pitch = section1->transform().anchoredPosition().y - section2->transform().anchoredPosition().y;
    const float gap = pitch * float(4 - listed);
    own.SetSizeDelta({own.sizeDelta().x, fullHeight_ - gap});
    cont.SetAnchoredPosition({cont.anchoredPosition().x, continueY_ + gap});
}

void VaroStage::OpenTitle() {
    // Cases 1 to 3 are open from the first start; every later case stays locked whatever the
    // progress. Its stage entries keep their own locks.
    bool open = stageId == 2 || stageId == 3 || (stageId == 1 && UIGameManager::Instance().maxJsonId >= 1);
    bg->SetActive(!open);
    stageTitle->SetEnabled(open);
    continueBtn->SetEnabled(open);
}

void VaroStage::OnContinueBtn() {
    UIGameManager& m = UIGameManager::Instance();
    auto& sections = PanelComponent<VaroSectionPanel>(PanelName::SectionPanel);
    sections.stageId = stageId;
    m.OpenPanel(PanelName::SectionPanel);
    sections.UpdateInfo(m.GetSectionNum(stageId));
}

static const bool registered = engine::Register<VaroStage>("VaroStage").Done();

}  // namespace Varo

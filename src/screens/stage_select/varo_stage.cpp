#include "screens/stage_select/varo_stage.h"

#include "content/level_language.h"
#include "content/localization_manager.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "screens/common/name_number.h"
#include "screens/common/picture.h"
#include "screens/common/screen_lookup.h"
#include "screens/lists/varo_section_panel.h"
#include "screens/stage_select/varo_zhang_jie.h"

namespace Varo {

void VaroStage::Init() {
    stageTitle = &Child<engine::Button>(*this, "StageTitle");
    continueBtn = &Child<engine::Button>(*this, "ContinueBtn");
    section1 = &Child<VaroZhangJie>(*this, "Section1");
    section2 = &Child<VaroZhangJie>(*this, "Section2");
    section3 = &Child<VaroZhangJie>(*this, "Section3");
    section4 = &Child<VaroZhangJie>(*this, "Section4");
    bg = &ChildObject(*this, "StageTitle/bg");
    continueBtn->AddListener([this] { OnContinueBtn(); });
    stageTitle->AddListener([this] { OnContinueBtn(); });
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
    OpenTitle();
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

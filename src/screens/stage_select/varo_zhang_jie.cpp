/*
 * Fills a stage entry from the game manager's stage record, and on a tap carries the entry's two
 * ids to the intro, the review list and the case list. The owner sets the case id and calls Init
 * first: the refresh methods use the widgets and the stage number that Init finds.
 */
#include "screens/stage_select/varo_zhang_jie.h"

#include "core/numbered_labels.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/common/name_number.h"
#include "screens/common/screen_lookup.h"
#include "screens/lists/varo_show_question_panel.h"
#include "screens/stage_select/varo_xuan_guan_panel.h"
#include "screens/start/varo_zhang_jie_strart.h"

namespace Varo {

void VaroZhangJie::Init() {
    content = &Child<engine::Text>(*this, "Conent");
    titleText = &Child<engine::Text>(*this, "TitleText");
    sectionBtn = &ComponentOn<engine::Button>(gameObject());
    lockImage = &Child<engine::Image>(*this, "LockImage");
    if (!bound_) {
        sectionBtn->AddListener([this] { OnSectionBtn(); });
        bound_ = true;
    }
    sectionId = NumberInName(gameObject().name(), "Section");
}

void VaroZhangJie::ChangeSectionInfo() {
    titleText->SetText(ChapterLabel(sectionId));
    content->SetText(UIGameManager::Instance().GetStage(sectionId, stageId)->stageName);
    ChangeSectionImage();
}

void VaroZhangJie::ChangeSectionImage() {
    if (UIGameManager::Instance().GetStage(sectionId, stageId)->isStageOpen) {
        lockImage->gameObject().SetActive(false);
        sectionBtn->SetEnabled(true);
    } else {
        sectionBtn->SetEnabled(false);  // the lock mark stays as the template shows it
    }
}

void VaroZhangJie::OnSectionBtn() {
    UIGameManager& m = UIGameManager::Instance();
    // The order matters because the intro reads the manager's ids at the moment of each call. Its
    // picture needs only the case id, so that is set first (case 3 loads "Texture/case/2"); its
    // title needs the stage id too, so the texts wait for SetCurrentStageId.
    m.SetCurrentJsonId(stageId);
    auto& intro = PanelComponent<VaroZhangJieStrart>(PanelName::StageStrart);
    intro.ChangeStageStartImage();
    m.SetCurrentStageId(sectionId);
    intro.ChangeAllText();
    PanelComponent<VaroShowQuestionPanel>(PanelName::ShowSectionQuestionPanel).UpdateQuestion(stageId, sectionId);
    // Only the scroll view is switched off here, not the panel that holds it.
    PanelComponent<VaroXuanGuanPanel>(PanelName::ChoiceLevelPanel).StageScrollView().SetActive(false);
    m.OpenPanel(PanelName::ShowSectionQuestionPanel);
    m.ClosePanel(PanelName::SectionPanel);
}

static const bool registered = engine::Register<VaroZhangJie>("VaroZhangJie").Field("stageId", &VaroZhangJie::stageId).Done();

}  // namespace Varo

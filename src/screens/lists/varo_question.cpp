/*
 * Connects one entry's widgets to the section data of the game manager. Init finds the child
 * widgets once; ChangeQuestionImage and ChangeContentText later write the marks and the name into
 * them. No section is kept between calls: it is looked up again from the entry's id and the
 * manager's current stage and case, so the same entries serve one stage after another. Init has to
 * run first, because the refreshes use the widget pointers unchecked.
 */
#include "screens/lists/varo_question.h"

#include "core/numbered_labels.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/common/screen_lookup.h"
#include "screens/start/varo_zhang_jie_strart.h"

namespace Varo {

// The callers read through the result without a check, so the current stage must hold a section
// with this id.
static std::shared_ptr<SectionData> ShownSection(int questionId) {
    UIGameManager& m = UIGameManager::Instance();
    return m.GetSection(questionId, m.CurrentStageId(), m.CurrentJsonId());
}

void VaroQuestion::Init() {
    titleText = &Child<engine::Text>(*this, "TitleText");
    titleText->SetText(QuestionLabel(questionId));
    content = &Child<engine::Text>(*this, "Conent");
    lockImage = &Child<engine::Image>(*this, "LockImage");
    prefectImage = &Child<engine::Image>(*this, "PrefectImage");
    questionBtn = &ComponentOn<engine::Button>(gameObject());
    questionBtn->AddListener([this] { OnQuestionBtn(); });
    questionBtn->SetEnabled(false);  // until a refresh finds the section open
}

void VaroQuestion::ChangeQuestionImage() {
    auto section = ShownSection(questionId);
    // Both branches set the lock and the button, so nothing is left over from the stage shown
    // before.
    if (section->isSectionOpen) {
        OpenLock();
    } else {
        lockImage->gameObject().SetActive(true);
        prefectImage->gameObject().SetActive(false);
        questionBtn->SetEnabled(false);
    }
    if (section->isPrefect)
        OpenPrefectImage();
    else
        prefectImage->gameObject().SetActive(false);
}

void VaroQuestion::OpenLock() {
    questionBtn->SetEnabled(true);
    lockImage->gameObject().SetActive(false);
}

void VaroQuestion::OpenPrefectImage() { prefectImage->gameObject().SetActive(true); }

void VaroQuestion::ChangeContentText() { content->SetText(ShownSection(questionId)->sectionName); }

void VaroQuestion::OnQuestionBtn() {
    UIGameManager& m = UIGameManager::Instance();
    // Set before the panels open, so that code run by their opening already finds the chosen
    // section.
    m.SetCurrentSectionId(questionId);
    m.OpenPanel(PanelName::GamePanel);
    m.OpenPanel(PanelName::QuestionPanel);
    if (questionId == 1) {  // a stage begun at its first question is introduced over it
        PanelComponent<VaroZhangJieStrart>(PanelName::StageStrart).ChangeAllText();
        m.OpenPanel(PanelName::StageStrart);
    }
    m.ClosePanel(PanelName::ShowSectionQuestionPanel);
    m.ClosePanel(PanelName::ChoiceLevelPanel);
}

static const bool registered = engine::Register<VaroQuestion>("VaroQuestion")
                                   .Field("questionId", &VaroQuestion::questionId)
                                   .Method("OnQuestionBtn", &VaroQuestion::OnQuestionBtn)
                                   .Done();

}  // namespace Varo

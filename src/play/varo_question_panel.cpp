/*
 * Shows the current section's title and question, copied from UIGameManager into two text widgets
 * when ChangeInfo is called. Start has to run first, because it finds those widgets and registers
 * the panel under its name.
 */
#include "play/varo_question_panel.h"

#include <string>

#include "core/numbered_labels.h"
#include "core/ui_game_manager.h"
#include "engine/class_registry.h"
#include "content/execution_order.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "play/child_lookup.h"
#include "play/play_services.h"

namespace Varo {

void VaroQuestionPanel::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(PanelName::QuestionPanel, this);
    questionText = &Child<engine::Text>(*this, "bg/ShowTextBG/ShowText/Viewport/Content/QuestionText");
    titleText = &Child<engine::Text>(*this, "bg/ShowTextBG/TitleText");
    BindButton(*this, "bg/ShowTextBG/CloseBtn", &VaroQuestionPanel::OnCloseBtn);
    Hide();
}

// "3.The Locked Door": the number, a point and the name, nothing between them.
void VaroQuestionPanel::ChangeInfo() {
    // Needs a loaded section, as currentSection is dereferenced unchecked. The texts do not follow
    // the section by themselves: after it changes, they stay old until the next call.
    UIGameManager& m = UIGameManager::Instance();
    titleText->SetText(QuestionTitle(m.CurrentSectionId(), m.currentSection->sectionName));
    questionText->SetText(m.currentSection->question);
}

void VaroQuestionPanel::OnCloseBtn() {
    Hide();
    // Ads() may give null, and the panel then just closes without a banner.
    if (auto* ads = Ads()) ads->ShowBanner();
}

static const bool registered = engine::Register<VaroQuestionPanel, BasePanel>("VaroQuestionPanel")
                                   .Order(order::Panels)
                                   .Method("ChangeInfo", &VaroQuestionPanel::ChangeInfo)
                                   .Method("OnCloseBtn", &VaroQuestionPanel::OnCloseBtn)
                                   .Done();

}  // namespace Varo

/*
 * Fills one card for two kinds of moment and opens it through the manager. StageSolved shows the
 * name text and hides the banner, CaseClosed does the reverse, and both replace the title and the
 * figures. Start must have run before either, since it looks up the widgets they write to.
 */
#include "screens/progress/varo_progress_card.h"

#include "content/game_labels.h"
#include "content/level_language.h"
#include "content/localization_manager.h"
#include "core/numbered_labels.h"
#include "core/play_figures.h"
#include "core/player_notices.h"
#include "core/ui_game_manager.h"
#include "engine/class_registry.h"
#include "engine/engine.h"
#include "content/execution_order.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/common/picture.h"
#include "screens/common/screen_lookup.h"

namespace Varo {

void VaroProgressCard::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(PanelName::ProgressCard, this);
    title = &Child<engine::Text>(*this, "Card/Title");
    name = &Child<engine::Text>(*this, "Card/Name");
    banner = &Child<engine::Image>(*this, "Card/Banner");
    figures = &Child<engine::Text>(*this, "Card/Figures");
    BindButton(*this, "Card/ContinueBtn", &VaroProgressCard::OnContinueBtn);
    Hide();
}

void VaroProgressCard::StageSolved(int caseId, int stage) {
    UIGameManager& m = UIGameManager::Instance();
    title->SetText(TableText(labels::kCardStageTitle));
    // The stage is read without a check, so the pair of case and stage must exist in the loaded
    // data. The line break puts the name below the chapter label.
    name->SetText(ChapterLabel(stage) + "\n" + m.GetStage(stage, caseId)->stageName);
    // Shown again explicitly, because an earlier CaseClosed may have left the name hidden and the
    // banner visible.
    name->gameObject().SetActive(true);
    banner->gameObject().SetActive(false);
    figures->SetText(FiguresText(StageFigures(m, caseId, stage)));
    // Opened last, so that the card does not appear with the texts of the moment before.
    m.OpenPanel(PanelName::ProgressCard);
}

void VaroProgressCard::CaseClosed(int caseId) {
    UIGameManager& m = UIGameManager::Instance();
    title->SetText(TableText(labels::kCardCaseTitle));
    name->gameObject().SetActive(false);
    // The case's banner writes its name, in the player's language where the case has one.
    const std::string picture = "Texture/stage/title_" + std::to_string(caseId - 1);
    // Picture numbers start at 0, so case 3 uses title_2. The plain picture goes in first and
    // stays where the case has none for the player's language.
    ShowPicture(engine(), *banner, picture);
    ShowPicture(engine(), *banner, picture + PictureEnding(LocalizationManager::GetInstance().language));
    banner->gameObject().SetActive(true);
    figures->SetText(FiguresText(CaseFigures(m, caseId)));
    m.OpenPanel(PanelName::ProgressCard);
}

void VaroProgressCard::OnContinueBtn() { Hide(); }

static const bool registered = engine::Register<VaroProgressCard, BasePanel>("VaroProgressCard")
                                   .Order(order::Panels)
                                   .Method("OnContinueBtn", &VaroProgressCard::OnContinueBtn)
                                   .Done();

}  // namespace Varo

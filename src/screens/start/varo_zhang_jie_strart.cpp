/*
 * Keeps the stage intro ready while it is hidden: Start registers it with the manager, finds its
 * widgets and hides it, and callers then fill it through the change methods. These copy the
 * manager's current case and stage once, so the manager must be moved first and the methods called
 * again after each move.
 */
#include "screens/start/varo_zhang_jie_strart.h"

#include <stdexcept>

#include "core/numbered_labels.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/common/picture.h"
#include "screens/common/screen_lookup.h"

namespace Varo {

void VaroZhangJieStrart::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(PanelName::StageStrart, this);
    titleText = &Child<engine::Text>(*this, "ShowText/Title");
    contentText = &Child<engine::Text>(*this, "ShowText/Content");
    startStageImage = &Child<engine::Image>(*this, "bg");
    Hide();
}

void VaroZhangJieStrart::ChangeStageStartImage() {
    // File ids count from 1 and the pictures from 0: file id 1 shows "Texture/case/0".
    ShowPicture(engine(), *startStageImage, "Texture/case/" + std::to_string(UIGameManager::Instance().CurrentJsonId() - 1));
}

void VaroZhangJieStrart::ChangeAllText() {
    UIGameManager& m = UIGameManager::Instance();
    // The title is the language table's, as every label is: "日记.01", "Chapter 1", "Глава 1".
    titleText->SetText(IntroTitle(m.CurrentStageId(), m.CurrentJsonId()));
    ChangeContext();
}

void VaroZhangJieStrart::ChangeContext() {
    UIGameManager& m = UIGameManager::Instance();
    // Reached through ChangeAllText, this throws after the title has already changed, so the old
    // stage name stays below the new title.
    if (!m.currentStage) throw std::runtime_error("the stage intro has no current stage to name");
    contentText->SetText(m.currentStage->stageName);
}

static const bool registered = engine::Register<VaroZhangJieStrart, BasePanel>("VaroZhangJieStrart")
                                   .Method("ChangeStageStartImage", &VaroZhangJieStrart::ChangeStageStartImage)
                                   .Method("ChangeAllText", &VaroZhangJieStrart::ChangeAllText)
                                   .Method("ChangeContext", &VaroZhangJieStrart::ChangeContext)
                                   .Done();

}  // namespace Varo

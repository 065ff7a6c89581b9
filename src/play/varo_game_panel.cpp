/*
 * Runs the game screen as a hub: its buttons open other panels through UIGameManager, and
 * ChangeImage passes on to the picture component. Start must run before OnBackBtn or ChangeImage,
 * since both use the gameImage pointer it looks up without a check. Show also decides whether the
 * tutorial overlay appears.
 */
#include "play/varo_game_panel.h"

#include "core/person_data.h"
#include "core/ui_game_manager.h"
#include "engine/class_registry.h"
#include "engine/engine.h"
#include "content/execution_order.h"
#include "engine/widgets/button.h"
#include "play/child_lookup.h"
#include "play/varo_you_xi_image.h"

namespace Varo {

void VaroGamePanel::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(PanelName::GamePanel, this);
    BindButton(*this, "UI/BackBtn", &VaroGamePanel::OnBackBtn);
    BindButton(*this, "UI/HintBtn", &VaroGamePanel::OnHintBtn);
    BindButton(*this, "UI/QuestionBtn", &VaroGamePanel::OnQuestionBtn);
    BindButton(*this, "UI/ConfigBtn", &VaroGamePanel::OnConfigBtn);
    gameImage = &Child<VaroYouXiImage>(*this, "UI/GameImageMask/GameImage");
    // Hidden only after registering and wiring, so the panel starts closed but can already be
    // opened by name.
    Hide();
}

void VaroGamePanel::Show() {
    BasePanel::Show();
    // The tutorial comes once per device: the key remembers that it was shown.
    auto& prefs = engine().prefs();
    // Only the key's presence counts, not its value. It is written even when no TutorialPanel is
    // set, so an overlay added to the scene later stays hidden on devices that already have the
    // key.
    if (!prefs.HasKey(PersonData::First)) {
        if (TutorialPanel) TutorialPanel->SetActive(true);
        prefs.SetInt(PersonData::First, 1);
    }
}

void VaroGamePanel::OnBackBtn() {
    UIGameManager::Instance().OpenPanel(PanelName::ChoiceLevelPanel);
    // Takes the answer button away along with the red point, so a mark left unanswered is gone on
    // return; zoom and offset stay as they were.
    gameImage->CloseRedPoint();
    Hide();
}

void VaroGamePanel::OnHintBtn() { UIGameManager::Instance().OpenPanel(PanelName::HintPanel); }
void VaroGamePanel::OnQuestionBtn() { UIGameManager::Instance().OpenPanel(PanelName::QuestionPanel); }
void VaroGamePanel::OnConfigBtn() { UIGameManager::Instance().OpenPanel(PanelName::ConfigPanel); }
void VaroGamePanel::ChangeImage() { gameImage->ChangeImage(); }

static const bool registered = engine::Register<VaroGamePanel, BasePanel>("VaroGamePanel")
                                   .Order(order::Panels)
                                   .Field("TutorialPanel", &VaroGamePanel::TutorialPanel)
                                   .Method("OnBackBtn", &VaroGamePanel::OnBackBtn)
                                   .Method("OnHintBtn", &VaroGamePanel::OnHintBtn)
                                   .Method("OnQuestionBtn", &VaroGamePanel::OnQuestionBtn)
                                   .Method("OnConfigBtn", &VaroGamePanel::OnConfigBtn)
                                   .Method("ChangeImage", &VaroGamePanel::ChangeImage)
                                   .Done();

}  // namespace Varo

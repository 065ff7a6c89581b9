#include "screens/start/varo_start_game_panel.h"

#include <algorithm>

#include "content/game_labels.h"
#include "core/person_data.h"
#include "core/player_notices.h"
#include "core/ui_game_manager.h"
#include "engine/game_object.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "screens/common/ask_first.h"
#include "screens/common/picture.h"
#include "screens/common/screen_lookup.h"
#include "screens/common/sound_switch.h"
#include "screens/common/web_addresses.h"
#include "screens/start/varo_she_zhi_panel.h"

namespace Varo {

void VaroStartGamePanel::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(PanelName::StartGamePanel, this);
    startBtn = &Child<engine::Button>(*this, "bg/StartBtn");
    BindButton(*this, "bg/ReviewBtn", &VaroStartGamePanel::OnReviewBtn);
    BindButton(*this, "bg/MusicBtn", &VaroStartGamePanel::OnMusicBtn);
    BindButton(*this, "bg/OpenBtn", &VaroStartGamePanel::OnOpenBtn);
    Hide();
}

void VaroStartGamePanel::OnStartBtn() {
    UIGameManager& m = UIGameManager::Instance();
    // After the end the cursor stays on the last question, solved: the player goes on from the
    // stage select, to replay what they like, instead of a question they have answered.
    if (engine().prefs().HasKey(PersonData::Over) && m.currentSection && m.currentSection->isPrefect) {
        m.OpenPanel(PanelName::ChoiceLevelPanel);
        Hide();
        return;
    }
    m.OpenPanel(PanelName::GamePanel);
    m.OpenPanel(PanelName::QuestionPanel);
    // A stage begun at its first question is introduced; the intro already shows the current
    // case and stage.
    if (m.CurrentSectionId() == 1) m.OpenPanel(PanelName::StageStrart);
    Hide();
}

void VaroStartGamePanel::OnReviewBtn() { OpenWebAddress(engine(), "secondStorePage"); }

void VaroStartGamePanel::OnMusicBtn() {
    SwitchSoundButtons<VaroSheZhiPanel>(*this, PanelName::ConfigPanel);
}

void VaroStartGamePanel::MusicOn() {
    if (music) ShowPicture(engine(), *music, "Texture/top/btn_music_on");
}

void VaroStartGamePanel::MusicOff() {
    if (music) ShowPicture(engine(), *music, "Texture/top/btn_music_off");
}

// Asks first where the scene has the question ("UnlockPrompt"); its yes unlocks.
void VaroStartGamePanel::OnOpenBtn() {
    if (engine::GameObject* prompt = gameObject().Find("UnlockPrompt"))
        if (auto* ask = prompt->GetComponent<AskFirst>()) return ask->Ask();
    OnUnlockConfirmed();
}

void VaroStartGamePanel::OnUnlockConfirmed() {
    if (engine::GameObject* prompt = gameObject().Find("UnlockPrompt"))
        if (auto* ask = prompt->GetComponent<AskFirst>()) ask->Decline();
    // Every stage and question becomes choosable until the next load of the scene, which
    // rebuilds the marks from the saved progress; nothing is marked solved or saved.
    UIGameManager& m = UIGameManager::Instance();
    for (auto& json : m.jsonDataList)
        for (auto& stage : json->stage) {
            stage->isStageOpen = true;
            for (auto& section : stage->section) section->isSectionOpen = true;
        }
    // Raised, never lowered: the next save writes it.
    m.maxJsonId = std::max(m.maxJsonId, 2);
    ToastFromTable(labels::kToastUnlocked);
}

void VaroStartGamePanel::OnUtextBtn() { OpenWebAddress(engine(), "userAgreement"); }

void VaroStartGamePanel::OnPtextBtn() { OpenWebAddress(engine(), "privacyPolicy"); }

static const bool registered = engine::Register<VaroStartGamePanel, BasePanel>("VaroStartGamePanel")
                                   .Field("music", &VaroStartGamePanel::music)
                                   .Method("OnStartBtn", &VaroStartGamePanel::OnStartBtn)
                                   .Method("OnReviewBtn", &VaroStartGamePanel::OnReviewBtn)
                                   .Method("OnMusicBtn", &VaroStartGamePanel::OnMusicBtn)
                                   .Method("MusicOn", &VaroStartGamePanel::MusicOn)
                                   .Method("MusicOff", &VaroStartGamePanel::MusicOff)
                                   .Method("OnOpenBtn", &VaroStartGamePanel::OnOpenBtn)
                                   .Method("OnUnlockConfirmed", &VaroStartGamePanel::OnUnlockConfirmed)
                                   .Method("OnUtextBtn", &VaroStartGamePanel::OnUtextBtn)
                                   .Method("OnPtextBtn", &VaroStartGamePanel::OnPtextBtn)
                                   .Done();

}  // namespace Varo

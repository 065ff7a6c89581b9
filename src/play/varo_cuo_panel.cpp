#include "play/varo_cuo_panel.h"

#include "content/game_labels.h"
#include "core/player_notices.h"
#include "core/ui_game_manager.h"
#include "engine/class_registry.h"
#include "engine/engine.h"
#include "content/execution_order.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "play/child_lookup.h"
#include "play/play_services.h"

namespace Varo {

void VaroCuoPanel::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(PanelName::WrongPanel, this);
    BindButton(*this, "AgainBtn", &VaroCuoPanel::OnAgainst);
    BindButton(*this, "ListBtn", &VaroCuoPanel::OnListBtn);
    BindButton(*this, "AnswerBtn", &VaroCuoPanel::OnAnswerBtn);
    text1 = &Child<engine::Text>(*this, "Text1");
    text2 = &Child<engine::Text>(*this, "Text2");
    text3 = &Child<engine::Text>(*this, "Text3");
    text4 = &Child<engine::Text>(*this, "Text4");
    contentList = {text1, text2, text3, text4};
    engine::GameObject* fifth = gameObject().Find("Text5");
    text5 = fifth ? fifth->GetComponent<engine::Text>() : nullptr;
    nearList = {text1};
    if (text5) nearList.push_back(text5);
    missList = {text2, text3, text4};
    ad = &ChildObject(*this, "AdBG");
    Hide();
}

// One message of the verdict's kind, drawn anew on every show.
void VaroCuoPanel::Show() {
    BasePanel::Show();
    if (contentList.empty()) return;
    for (engine::Text* text : contentList) text->gameObject().SetActive(false);
    if (text5) text5->gameObject().SetActive(false);
    const auto& choices = UIGameManager::Instance().nearMiss ? nearList : missList;
    choices[std::size_t(engine().RandomRange(0, int(choices.size())))]->gameObject().SetActive(true);
}

void VaroCuoPanel::OnAgainst() {
    UIGameManager::Instance().OpenPanel(PanelName::QuestionPanel);
    Hide();
}

void VaroCuoPanel::OnListBtn() {
    UIGameManager& m = UIGameManager::Instance();
    m.OpenPanel(PanelName::ChoiceLevelPanel);
    m.ClosePanel(PanelName::GamePanel);
    Hide();
}

// Only asks for the answer; the result panel opens from the video's completion.
void VaroCuoPanel::OnAnswerBtn() {
    UIGameManager::Instance().openAnswer = true;
    Hide();
}

// The completion action needs no panel: the ad bridge outlives a reload of the scene, and a
// video watched to its end after one shows the answer on the new scene's result panel.
static void ShowAnswer() {
    UIGameManager& m = UIGameManager::Instance();
    m.Record().NoteAnswerShown(m.CurrentQuestion());  // kept as the way once the player moves on
    m.openAnswer = true;
    m.OpenAnswer();
}

// The event goes out at the press, whether or not the video is then watched.
void VaroCuoPanel::OnShowAdsBtn() {
    // A video closed before its end gives no answer: the player is told why.
    if (auto* ads = Ads()) ads->ShowRewardVideo(ShowAnswer, [] { ToastFromTable(labels::kToastVideoEarly); });
    AnalyticsEvent(engine(), "OpenAnswer", {{"OpenAnswer", "OpenAnswer"}});
}

void VaroCuoPanel::OpenAnswer() { ShowAnswer(); }

void VaroCuoPanel::CloseADS() { ad->SetActive(false); }

static const bool registered = engine::Register<VaroCuoPanel, BasePanel>("VaroCuoPanel")
                                   .Order(order::Panels)
                                   .Method("OnAgainst", &VaroCuoPanel::OnAgainst)
                                   .Method("OnListBtn", &VaroCuoPanel::OnListBtn)
                                   .Method("OnAnswerBtn", &VaroCuoPanel::OnAnswerBtn)
                                   .Method("OnShowAdsBtn", &VaroCuoPanel::OnShowAdsBtn)
                                   .Method("OpenAnswer", &VaroCuoPanel::OpenAnswer)
                                   .Method("CloseADS", &VaroCuoPanel::CloseADS)
                                   .Done();

}  // namespace Varo

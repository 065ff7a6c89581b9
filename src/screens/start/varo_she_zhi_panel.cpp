#include "screens/start/varo_she_zhi_panel.h"

#include <stdexcept>

#include "content/game_data_manager.h"
#include "content/localization_manager.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "play/varo_you_xi_image.h"
#include "screens/common/picture.h"
#include "screens/common/screen_lookup.h"
#include "screens/common/sound_switch.h"
#include "screens/start/varo_start_game_panel.h"

namespace Varo {

void VaroSheZhiPanel::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(PanelName::ConfigPanel, this);
    BindButton(*this, "bg/IsConfigBG/ShareBtn", &VaroSheZhiPanel::OnShareBtn);
    BindButton(*this, "bg/IsConfigBG/MusicBtn", &VaroSheZhiPanel::OnMusicBtn);
    BindButton(*this, "bg/IsConfigBG/CloseBtn", &VaroSheZhiPanel::OnCloseBtn);
    ads = &ChildObject(*this, "AdBG");
    MarkCurrentLanguage();
    Hide();
}

// Shares the game and its store page; the panel steps aside as it always has.
void VaroSheZhiPanel::OnShareBtn() {
    UIGameManager::Instance().Share();
    Hide();
}

void VaroSheZhiPanel::OnMusicBtn() {
    SwitchSoundButtons<VaroStartGamePanel>(*this, PanelName::StartGamePanel);
}

void VaroSheZhiPanel::OnCloseBtn() { Hide(); }

void VaroSheZhiPanel::ClosePanel() { Hide(); }

void VaroSheZhiPanel::CloseAds() { ads->SetActive(false); }

void VaroSheZhiPanel::ChangeCn() { SwitchLanguage("Chinese", "Cn"); }

void VaroSheZhiPanel::ChangeEn() { SwitchLanguage("English", "En"); }

// The two keys a first launch on a Japanese or Russian system chooses: that language's table
// and, as for every language but Chinese, the English game-side code.
void VaroSheZhiPanel::ChangeJa() { SwitchLanguage("Japanese.txt", "En"); }

void VaroSheZhiPanel::ChangeRu() { SwitchLanguage("Russian.txt", "En"); }

namespace {
struct LanguageButton {
    const char* mark;  // the button's mark, shown on the current language's button
    const char* table;
};
constexpr LanguageButton kLanguageButtons[] = {
    {"bg/IsConfigBG/CnBtn/Current", "Chinese"},
    {"bg/IsConfigBG/EnBtn/Current", "English"},
    {"bg/IsConfigBG/JaBtn/Current", "Japanese.txt"},
    {"bg/IsConfigBG/RuBtn/Current", "Russian.txt"},
};
}  // namespace

void VaroSheZhiPanel::MarkCurrentLanguage() {
    const std::string& current = LocalizationManager::GetInstance().language;
    for (const LanguageButton& b : kLanguageButtons)
        if (engine::GameObject* mark = gameObject().Find(b.mark)) mark->SetActive(current == b.table);
}

void VaroSheZhiPanel::SwitchLanguage(const char* table, const char* code) {
    // The level list outlives the scene and the next manager loads every file into it again.
    GameDataManager::Instance().jsonDataList.clear();
    engine().prefs().SetString("Language", table);  // the screens' label table
    engine().prefs().SetString("language", code);   // the manager's language code
    engine().ReloadScene();  // the new scene restores the last saved position
}

void VaroSheZhiPanel::OnChangeClickWay() {
    if (!_GameIamge) throw std::runtime_error(gameObject().path() + ": no clue image (_GameIamge) is set");
    _GameIamge->ChangeClickWay();  // hides the red point and the answer button
    Hide();
}

void VaroSheZhiPanel::MusicOn() {
    if (music) ShowPicture(engine(), *music, "Texture/play/btn_music_on");
}

void VaroSheZhiPanel::MusicOff() {
    if (music) ShowPicture(engine(), *music, "Texture/play/btn_music_off");
}

static const bool registered = engine::Register<VaroSheZhiPanel, BasePanel>("VaroSheZhiPanel")
                                   .Field("music", &VaroSheZhiPanel::music)
                                   .Field("_GameIamge", &VaroSheZhiPanel::_GameIamge)
                                   .Method("OnShareBtn", &VaroSheZhiPanel::OnShareBtn)
                                   .Method("OnMusicBtn", &VaroSheZhiPanel::OnMusicBtn)
                                   .Method("OnCloseBtn", &VaroSheZhiPanel::OnCloseBtn)
                                   .Method("ClosePanel", &VaroSheZhiPanel::ClosePanel)
                                   .Method("CloseAds", &VaroSheZhiPanel::CloseAds)
                                   .Method("ChangeCn", &VaroSheZhiPanel::ChangeCn)
                                   .Method("ChangeEn", &VaroSheZhiPanel::ChangeEn)
                                   .Method("ChangeJa", &VaroSheZhiPanel::ChangeJa)
                                   .Method("ChangeRu", &VaroSheZhiPanel::ChangeRu)
                                   .Method("OnChangeClickWay", &VaroSheZhiPanel::OnChangeClickWay)
                                   .Method("MusicOn", &VaroSheZhiPanel::MusicOn)
                                   .Method("MusicOff", &VaroSheZhiPanel::MusicOff)
                                   .Done();

}  // namespace Varo

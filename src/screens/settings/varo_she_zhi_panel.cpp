/*
 * Connects the settings controls to the parts that do the work: the manager shares, a common
 * helper switches the sound, and the clue image changes its click way. Sharing, closing and
 * changing the click way end by hiding the panel, while a language change replaces the whole
 * scene. Start finds the three buttons and the ad area by path; music and _GameIamge are
 * registered fields that it leaves alone.
 */
#include "screens/settings/varo_she_zhi_panel.h"

#include <stdexcept>

#include "content/game_data_manager.h"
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
    shareBtn = &Child<engine::Button>(*this, "bg/IsConfigBG/ShareBtn");
    musicBtn = &Child<engine::Button>(*this, "bg/IsConfigBG/MusicBtn");
    closeBtn = &Child<engine::Button>(*this, "bg/IsConfigBG/CloseBtn");
    ads = &ChildObject(*this, "AdBG");
    shareBtn->AddListener([this] { OnShareBtn(); });
    musicBtn->AddListener([this] { OnMusicBtn(); });
    closeBtn->AddListener([this] { OnCloseBtn(); });
    Hide();
}

// Shares the game and its store page; the panel steps aside as it always has.
void VaroSheZhiPanel::OnShareBtn() {
    UIGameManager::Instance().Share();
    Hide();
}

void VaroSheZhiPanel::OnMusicBtn() {
    // Hands the helper this panel and the name of the start panel, instead of switching the sound
    // here.
    SwitchSoundButtons<VaroStartGamePanel>(*this, PanelName::StartGamePanel);
}

void VaroSheZhiPanel::OnCloseBtn() { Hide(); }

void VaroSheZhiPanel::ClosePanel() { Hide(); }

// Needs Start to have run, since ads is null until then. The panel itself stays as it is.
void VaroSheZhiPanel::CloseAds() { ads->SetActive(false); }

void VaroSheZhiPanel::ChangeCn() { SwitchLanguage("Chinese", "Cn"); }

void VaroSheZhiPanel::ChangeEn() { SwitchLanguage("English", "En"); }

// Writes two preferences whose keys differ only in the case of the first letter and whose values
// have different forms: ChangeEn stores "English" under "Language" and "En" under "language". Both
// must change together, or the labels and the manager would follow different languages.
void VaroSheZhiPanel::SwitchLanguage(const char* table, const char* code) {
    // The level list outlives the scene and the next manager loads every file into it again.
    GameDataManager::Instance().jsonDataList.clear();
    engine().prefs().SetString("Language", table);  // the screens' label table
    engine().prefs().SetString("language", code);   // the manager's language code
    // Has to come last, so that the new scene starts with the list emptied and both preferences
    // set.
    engine().ReloadScene();  // the new scene restores the last saved position
}

void VaroSheZhiPanel::OnChangeClickWay() {
    // Checked before anything changes: with the field unset the panel stays open, and the error
    // names the object's path.
    if (!_GameIamge) throw std::runtime_error(gameObject().path() + ": no clue image (_GameIamge) is set");
    _GameIamge->ChangeClickWay();  // hides the red point and the answer button
    Hide();
}

void VaroSheZhiPanel::MusicOn() {
    // Changes the picture only, not the sound. An unset image is passed over quietly, unlike the
    // clue image above, which is an error.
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
                                   .Method("OnChangeClickWay", &VaroSheZhiPanel::OnChangeClickWay)
                                   .Method("MusicOn", &VaroSheZhiPanel::MusicOn)
                                   .Method("MusicOff", &VaroSheZhiPanel::MusicOff)
                                   .Done();

}  // namespace Varo

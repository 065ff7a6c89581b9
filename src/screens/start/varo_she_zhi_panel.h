#pragma once
// The settings panel, opened by the game screen's settings button: the sound switch (shared
// with the start screen), the language: Chinese, English, Japanese or Russian (a reload of the
// scene that resumes at the last saved position), the clue image's tap mode, share and close,
// and a closable ad area.
#include "core/base_panel.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Varo {

class VaroYouXiImage;

class VaroSheZhiPanel : public BasePanel {
public:
    engine::Image* music = nullptr;  // the sound button's picture; set in the scene
    VaroYouXiImage* _GameIamge = nullptr;  // the clue image whose tap mode it switches; set in the scene

    void Start() override;

    void OnShareBtn();
    void OnMusicBtn();
    void OnCloseBtn();
    void ClosePanel();
    void CloseAds();
    void ChangeCn();
    void ChangeEn();
    void ChangeJa();
    void ChangeRu();
    void OnChangeClickWay();
    void MusicOn();
    void MusicOff();

private:
    // Empties the level list, writes both language keys and loads the scene again.
    void SwitchLanguage(const char* table, const char* code);
    // Shows the mark on the button of the language the screens are in now.
    void MarkCurrentLanguage();

    engine::GameObject* ads = nullptr;
};

}  // namespace Varo

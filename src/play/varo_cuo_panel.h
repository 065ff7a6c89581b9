#pragma once
// The wrong panel (WrongPanel): one of four messages at random, and the ways on: try again,
// back to the stage select, or the answer (after a rewarded video).
#include <vector>

#include "core/base_panel.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Varo {

class VaroCuoPanel : public BasePanel {
public:
    engine::Text* text1 = nullptr;        // "Text1" ... "Text4": the messages, written in the scene
    engine::Text* text2 = nullptr;
    engine::Text* text3 = nullptr;
    engine::Text* text4 = nullptr;
    engine::GameObject* ad = nullptr;     // "AdBG"
    std::vector<engine::Text*> contentList;

    void Start() override;
    void Show() override;

    void OnAgainst();
    void OnListBtn();
    void OnAnswerBtn();
    void OnShowAdsBtn();  // the rewarded video; bound in the scene
    void OpenAnswer();    // the video was watched
    void CloseADS();
};

}  // namespace Varo

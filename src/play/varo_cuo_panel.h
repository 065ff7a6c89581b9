#pragma once
// The wrong panel (WrongPanel): a message at random, and the ways on: try again, back to the
// stage select, or the answer (after a rewarded video). The message says how wrong the spot was:
// a near miss draws from "Text1" ("so close") and "Text5", a plain miss from "Text2" to "Text4".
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
    engine::Text* text5 = nullptr;        // "Text5", a second near-miss message; may be absent
    engine::GameObject* ad = nullptr;     // "AdBG"
    std::vector<engine::Text*> contentList;  // text1 ... text4
    std::vector<engine::Text*> nearList;     // the near-miss messages
    std::vector<engine::Text*> missList;     // the plain misses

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

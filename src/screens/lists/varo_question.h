#pragma once
// A question entry of the review list: "QUESTION.<n>", the section's name, a lock mark while
// the section is not open and a solved mark once it is solved. A tap on an open entry starts
// its question in the game. It shows the current case and stage at the last refresh.
#include "engine/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Varo {

class VaroQuestion : public engine::Component {
public:
    int questionId = 0;  // the section id, 1 to 4; set before Init

    void Init();
    void OpenLock();
    void OpenPrefectImage();
    void ChangeQuestionImage();  // the lock and solved marks of the current stage's section
    void ChangeContentText();
    void OnQuestionBtn();

private:
    engine::Text* titleText = nullptr;
    engine::Text* content = nullptr;
    engine::Image* lockImage = nullptr;
    engine::Image* prefectImage = nullptr;
    engine::Button* questionBtn = nullptr;
};

}  // namespace Varo

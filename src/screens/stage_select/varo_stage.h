#pragma once
// A case entry of the stage select (a copy of "Prefab/Stage" named "Stage<file id>"): the
// case's title picture, a lock cover while the case is locked, a continue button, and the stage
// entries of its stages 1 to 4. The title and the continue button open the section list.
#include "engine/component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Varo {

class VaroZhangJie;

class VaroStage : public engine::Component {
public:
    void Init();
    void UpdateAllInfo();
    void OpenTitle();  // the case lock

    int StageId() const { return stageId; }

private:
    void OnContinueBtn();

    engine::Button* stageTitle = nullptr;
    VaroZhangJie* section1 = nullptr;
    VaroZhangJie* section2 = nullptr;
    VaroZhangJie* section3 = nullptr;
    VaroZhangJie* section4 = nullptr;
    engine::Button* continueBtn = nullptr;
    engine::GameObject* bg = nullptr;
    int stageId = 0;  // the file id: the number in the object's name
};

}  // namespace Varo

#pragma once
// A case entry of the stage select (a copy of "Prefab/Stage" named "Stage<file id>"): the
// case's title picture, a lock cover while the case is locked, a continue button, and the stage
// entries of its stages 1 to 4, as many of them as the case has stages: an entry of a stage
// that does not exist is left out and the entry closes up below the ones that do. The title and
// the continue button open the section list.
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
    // Leaves out the stage entries past the case's stages and closes the gap they leave.
    void FitToStages();
    int StagesListed() const;

    engine::Button* stageTitle = nullptr;
    VaroZhangJie* section1 = nullptr;
    VaroZhangJie* section2 = nullptr;
    VaroZhangJie* section3 = nullptr;
    VaroZhangJie* section4 = nullptr;
    engine::Button* continueBtn = nullptr;
    engine::GameObject* bg = nullptr;
    int stageId = 0;  // the file id: the number in the object's name
    // The template's own height and continue button place, for the whole four entries.
    float fullHeight_ = -1, continueY_ = 0;
};

}  // namespace Varo

#pragma once
// A stage entry: "Stage.<n>", the stage's name and a lock mark. Each case entry of the stage
// select holds four (objects "Section1" to "Section4"), and the section list makes one row per
// stage of a case. A tap on an open entry makes its stage current and shows its questions in
// the review list in place of the case list. Field names follow the scene: `sectionId` is the
// stage id (the number in the object's name), `stageId` the file id of the case.
#include "engine/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Varo {

class VaroZhangJie : public engine::Component {
public:
    int stageId = 0;  // the case; set by the owner before Init

    void Init();
    void ChangeSectionInfo();
    void ChangeSectionImage();  // the stage lock

    int SectionId() const { return sectionId; }

private:
    void OnSectionBtn();

    engine::Text* content = nullptr;
    engine::Text* titleText = nullptr;
    engine::Button* sectionBtn = nullptr;
    int sectionId = 0;
    engine::Image* lockImage = nullptr;
    bool bound_ = false;  // Init runs on every show of the stage select; the tap is bound once
};

}  // namespace Varo

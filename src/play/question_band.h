#pragma once
// The current question in the band under the picture, so that the player reads it while
// searching; its text shrinks to the band (set in the scene). The band's button opens the
// question panel. While a question shows, the game screen's tip (the sibling "Tip") yields.
#include <memory>

#include "engine/component.h"

struct SectionData;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Varo {

class QuestionBand : public engine::Component {
public:
    engine::Text* questionText = nullptr;  // child "Text"
    engine::GameObject* tip = nullptr;     // the sibling "Tip"; may be absent

    void Start() override;
    // Follows the game manager's current question: it changes as the cursor moves.
    void Update() override;

private:
    void Show(const SectionData* section);
    std::weak_ptr<SectionData> shown_;
    bool started_ = false;
};

}  // namespace Varo

#pragma once
// The current question in the band under the picture, so that the player reads it while
// searching; its text shrinks to the band (set in the scene) but no further than a phone can
// read, and a question longer than that ends with an ellipsis where the band is full. The band
// reaches down to the screen's bottom margin, and keeps clear of the banner's strip where an ad
// network serves the game. The band's button opens the question panel. While a question shows,
// the game screen's tip (the sibling "Tip") yields.
#include <memory>
#include <string>

#include "engine/math.h"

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
    // Where an ad network serves the game, the band's bottom edge stays at least this many units
    // above its parent's (the screen's) bottom edge, clear of the banner's strip.
    float adFloor = 0;

    void Start() override;
    // Follows the game manager's current question: it changes as the cursor moves.
    void Update() override;

private:
    void KeepClearOfTheBanner();
    void Show(const SectionData* section);
    std::weak_ptr<SectionData> shown_;
    engine::Vec2 laidOutIn_;  // the text's rectangle the question was cut for
    bool started_ = false;
};

}  // namespace Varo

#pragma once
// The game screen (GamePanel): the clue image and the buttons back to the stage select, hint,
// question and settings. The first time it is shown on a device it shows the tutorial overlay.
#include "core/base_panel.h"
#include "core/screen_views.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Varo {

class VaroYouXiImage;

class VaroGamePanel : public BasePanel, public GameScreenView {
public:
    VaroYouXiImage* gameImage = nullptr;    // "UI/GameImageMask/GameImage"
    engine::GameObject* TutorialPanel = nullptr;  // set in the scene, inactive at first

    void Start() override;
    void Show() override;

    void OnBackBtn();
    void OnHintBtn();
    void OnQuestionBtn();
    void OnConfigBtn();
    void ChangeImage() override;
};

}  // namespace Varo

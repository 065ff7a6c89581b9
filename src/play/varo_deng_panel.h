#pragma once
// The end panel (WaitPanel): shown after the last question of the last case; its close button
// goes to the stage select and leaves the game screen as it is.
#include "core/base_panel.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Varo {

class VaroDengPanel : public BasePanel {
public:
    engine::Button* closeBtn = nullptr;  // "CloseBtn"
    engine::GameObject* ad = nullptr;    // "Ad"

    void Start() override;
    void OnCloseBtn();
    void CloseADS();
};

}  // namespace Varo

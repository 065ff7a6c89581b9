#pragma once
// The end panel (WaitPanel): shown after the last question of the last case, with a line for
// each case of what the player did there; its close button goes to the stage select and leaves
// the game screen as it is.
#include "core/base_panel.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Varo {

class VaroDengPanel : public BasePanel {
public:
    engine::GameObject* ad = nullptr;    // "Ad"
    engine::Text* recap = nullptr;       // "Card/Recap", where the scene has one

    void Start() override;
    void Show() override;  // the recap of the cases, as they stand now
    void OnCloseBtn();
    void CloseADS();
};

}  // namespace Varo

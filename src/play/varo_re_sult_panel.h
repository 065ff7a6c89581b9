#pragma once
// The result panel (SolvePanel): the current section's answer picture and text. Its next button
// counts the solve, moves the player on to the next question (or, after the very last one, to
// the end panel) and saves the progress.
#include "core/base_panel.h"
#include "core/screen_views.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Varo {

class VaroReSultPanel : public BasePanel, public SolveView {
public:
    engine::Text* rightTxt = nullptr;      // "ShowText/Viewport/Content/Text"
    engine::Image* rightImage = nullptr;   // "RightImage"

    void Start() override;
    void ChangeRightImageAndText() override;
    void OnListBtn();
    void OnShareBtn();
    void OnNextBtn();
};

}  // namespace Varo

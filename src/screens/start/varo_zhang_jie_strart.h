#pragma once
// The stage intro: the current case's picture, a title "日记.03" / "Diary.03" and the stage's
// name, shown over the game when a stage begins; a tap anywhere on it closes it. Its callers
// set the picture and the texts whether it is shown or not.
#include <string>

#include "core/base_panel.h"
#include "core/screen_views.h"
#include "engine/pointer_events.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Varo {

class VaroZhangJieStrart : public BasePanel, public StageIntroView, public engine::IPointerClickHandler {
public:
    void Start() override;
    void OnPointerClick(const engine::PointerEventData&) override { Hide(); }

    void ChangeStageStartImage() override;  // "Texture/case/<file id - 1>"
    void ChangeAllText() override;
    void ChangeContext();

private:
    engine::Text* contentText = nullptr;
    engine::Text* titleText = nullptr;
    engine::Image* startStageImage = nullptr;
};

}  // namespace Varo

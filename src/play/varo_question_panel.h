#pragma once
// The question panel (QuestionPanel): the current section's number, name and question over the
// game screen. Closing it brings the banner ad back.
#include "core/base_panel.h"
#include "core/screen_views.h"

namespace engine {
class Text;
}  // namespace engine

namespace Varo {

class VaroQuestionPanel : public BasePanel, public QuestionView {
public:
    engine::Text* questionText = nullptr;  // "bg/ShowTextBG/ShowText/Viewport/Content/QuestionText"
    engine::Text* titleText = nullptr;     // "bg/ShowTextBG/TitleText"

    void Start() override;
    void ChangeInfo() override;
    void OnCloseBtn();
};

}  // namespace Varo

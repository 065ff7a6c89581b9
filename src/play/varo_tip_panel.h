#pragma once
// The hint panel (HintPanel): the current section's hint, open to every section at once.
#include "core/base_panel.h"
#include "core/screen_views.h"

namespace engine {
class Text;
}  // namespace engine

namespace Varo {

class VaroTipPanel : public BasePanel, public HintView {
public:
    engine::Text* hintText = nullptr;    // "bg/HintBg/ShowTextBG/HintText"

    void Start() override;
    void ChanegeHintInfo() override;
    void OnCloseBtn() { Hide(); }
};

}  // namespace Varo

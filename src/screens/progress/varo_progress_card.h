#pragma once
// The card that marks a moment of progress (ProgressCard): "Chapter solved!" after a chapter's
// fourth question, "Case closed!" after a case's last chapter, with what the player did there
// (questions solved, how many at the first try, answers shown). It opens over the next chapter's
// intro (or the end card) and its continue button takes it away.
#include "core/base_panel.h"
#include "play/progress_moments.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Varo {

class VaroProgressCard : public BasePanel, public ProgressMoments {
public:
    void Start() override;
    void StageSolved(int caseId, int stage) override;
    void CaseClosed(int caseId) override;
    void OnContinueBtn();

private:
    engine::Text* title = nullptr;    // "Card/Title"
    engine::Text* name = nullptr;     // "Card/Name": the chapter's number and name
    engine::Image* banner = nullptr;  // "Card/Banner": the case's title picture
    engine::Text* figures = nullptr;  // "Card/Figures"
};

}  // namespace Varo

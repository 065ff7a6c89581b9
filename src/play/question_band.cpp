#include "play/question_band.h"

#include "core/ui_game_manager.h"
#include "engine/class_registry.h"
#include "engine/engine.h"
#include "content/execution_order.h"
#include "engine/game_object.h"
#include "engine/widgets/text.h"
#include "play/child_lookup.h"
#include "play/question_cut.h"

namespace Varo {

void QuestionBand::Start() {
    questionText = &Child<engine::Text>(*this, "Text");
    engine::GameObject* parent = gameObject().parent();
    tip = parent ? parent->Find("Tip") : nullptr;
    if (adClearance > 0 && engine().host().HasAdNetwork()) {
        // The bottom edge rises, the top stays under the picture.
        engine::Transform& t = transform();
        t.SetSizeDelta({t.sizeDelta().x, t.sizeDelta().y - adClearance});
        t.SetAnchoredPosition({t.anchoredPosition().x, t.anchoredPosition().y + adClearance * (1 - t.pivot().y)});
    }
    Update();
}

void QuestionBand::Update() {
    const std::shared_ptr<SectionData>& current = UIGameManager::Instance().currentSection;
    // A new question, or the same in a band the screen has resized (turned, a window dragged).
    const engine::Vec2 box = questionText->gameObject().transform().rectSize();
    if (started_ && shown_.lock() == current && box == laidOutIn_) return;
    started_ = true;
    shown_ = current;
    laidOutIn_ = box;
    Show(current.get());
}

void QuestionBand::Show(const SectionData* section) {
    const std::string question = section ? section->question : "";
    const float least = questionText->bestFit ? questionText->minFontSize : questionText->fontSize();
    const std::string shown = CutToFit(question, laidOutIn_.x, laidOutIn_.y, least);
    if (questionText->text() != shown) questionText->SetText(shown);
    questionText->gameObject().SetActive(!question.empty());
    if (tip) tip->SetActive(question.empty());
}

static const bool registered = engine::Register<QuestionBand>("QuestionBand")
                                   .Order(order::Panels)
                                   .Field("adClearance", &QuestionBand::adClearance)
                                   .Done();

}  // namespace Varo

#include "play/question_band.h"

#include <algorithm>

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
    Update();
}

// Checked every frame, as the screen adapter lays the band out anew when the screen turns (beside
// the picture, held sideways, it stands clear of the banner as it is).
void QuestionBand::KeepClearOfTheBanner() {
    engine::GameObject* parent = gameObject().parent();
    if (adFloor <= 0 || !parent || !engine().host().HasAdNetwork()) return;
    engine::Transform& t = transform();
    const engine::Transform& p = parent->transform();
    const float bottom = t.TransformPoint({0, t.rectMin().y, 0}).y, top = t.TransformPoint({0, t.rectMin().y + t.rectSize().y, 0}).y;
    const float floor = p.TransformPoint({0, p.rectMin().y, 0}).y;
    if (t.rectSize().y <= 0 || top == bottom) return;
    const float unitsPerPoint = t.rectSize().y / (top - bottom);
    const float rise = std::min(adFloor - (bottom - floor) * unitsPerPoint, t.rectSize().y);
    if (rise <= 0.01f) return;
    // The bottom edge rises, the top stays under the picture.
    t.SetSizeDelta({t.sizeDelta().x, t.sizeDelta().y - rise});
    t.SetAnchoredPosition({t.anchoredPosition().x, t.anchoredPosition().y + rise * (1 - t.pivot().y)});
}

void QuestionBand::Update() {
    KeepClearOfTheBanner();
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
                                   .Field("adFloor", &QuestionBand::adFloor)
                                   .Done();

}  // namespace Varo

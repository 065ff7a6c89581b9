#include "play/question_band.h"

#include "core/ui_game_manager.h"
#include "engine/class_registry.h"
#include "content/execution_order.h"
#include "engine/game_object.h"
#include "engine/widgets/text.h"
#include "play/child_lookup.h"

namespace Varo {

void QuestionBand::Start() {
    questionText = &Child<engine::Text>(*this, "Text");
    engine::GameObject* parent = gameObject().parent();
    tip = parent ? parent->Find("Tip") : nullptr;
    Update();
}

void QuestionBand::Update() {
    const std::shared_ptr<SectionData>& current = UIGameManager::Instance().currentSection;
    if (started_ && shown_.lock() == current) return;
    started_ = true;
    shown_ = current;
    Show(current.get());
}

void QuestionBand::Show(const SectionData* section) {
    const std::string question = section ? section->question : "";
    if (questionText->text() != question) questionText->SetText(question);
    questionText->gameObject().SetActive(!question.empty());
    if (tip) tip->SetActive(question.empty());
}

static const bool registered = engine::Register<QuestionBand>("QuestionBand").Order(order::Panels).Done();

}  // namespace Varo

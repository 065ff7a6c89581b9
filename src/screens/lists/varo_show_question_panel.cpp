/*
 * Builds its entries once and from then on only refreshes them. Start registers the panel, finds
 * the container, builds and hides; UpdateQuestion walks the container's children and lets each
 * entry read the current selection for itself.
 */
#include "screens/lists/varo_show_question_panel.h"

#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "screens/common/screen_lookup.h"
#include "screens/lists/varo_question.h"

namespace Varo {

namespace {
constexpr int kQuestionsPerStage = 4;
}

void VaroShowQuestionPanel::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(PanelName::ShowSectionQuestionPanel, this);
    questionList.clear();
    contentTrans = &ChildObject(*this, "Question Scroll View/Viewport/Content");
    questionObj = "Prefab/Question";
    try {
        Init();
    } catch (...) {
        Hide();  // a broken template leaves the list empty, not shown over the game
        // Passed on after hiding, so the failure still reaches whoever called Start.
        throw;
    }
    Hide();
}

void VaroShowQuestionPanel::Init() {
    // Makes a repeated Init replace the entries instead of adding four more.
    ClearQuestionList();
    for (int n = 1; n <= kQuestionsPerStage; ++n) {
        engine::GameObject* copy = engine().Instantiate(questionObj, contentTrans);
        copy->SetName("Question" + std::to_string(n));
        VaroQuestion& question = ComponentOn<VaroQuestion>(*copy);
        questionList.push_back(&question);
        // Has to come before Init, which writes the title from this id.
        question.questionId = n;
        question.Init();
    }
}

void VaroShowQuestionPanel::ClearQuestionList() {
    for (VaroQuestion* question : questionList) engine().scene().Destroy(&question->gameObject());
    questionList.clear();
}

void VaroShowQuestionPanel::UpdateQuestion(int, int) {
    for (auto& child : contentTrans->children()) {
        // After a repeated Init the old entries are still children for the rest of the frame,
        // beside the new ones.
        if (child->destroyed) continue;  // removed at the end of the frame
        VaroQuestion& question = ComponentOn<VaroQuestion>(*child);
        question.ChangeQuestionImage();
        question.ChangeContentText();
    }
}

static const bool registered = engine::Register<VaroShowQuestionPanel, BasePanel>("VaroShowQuestionPanel").Done();

}  // namespace Varo

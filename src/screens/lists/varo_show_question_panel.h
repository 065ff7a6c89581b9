#pragma once
// The question review list: the four questions of the current stage as question entries
// (copies of "Prefab/Question" named "Question1" to "Question4", made once when the panel
// starts). Choosing a stage refreshes it and shows it in the place of the stage select's case
// list.
#include <string>
#include <vector>

#include "core/base_panel.h"

namespace engine {
class GameObject;
}

namespace Varo {

class VaroQuestion;

class VaroShowQuestionPanel : public BasePanel {
public:
    std::vector<VaroQuestion*> questionList;  // ids 1 to 4

    void Start() override;
    void Init();
    // The entries follow the manager's current case and stage; the arguments are not read.
    void UpdateQuestion(int stageId, int sectionId);

private:
    void ClearQuestionList();

    engine::GameObject* contentTrans = nullptr;
    std::string questionObj;  // the entry template
};

}  // namespace Varo

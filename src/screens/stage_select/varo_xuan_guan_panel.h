#pragma once
// The stage select: a scrolling case list (one case entry per level file, in file-id order)
// and the solved counter "<solved>/<all>". The first entries are built when the panel starts,
// the rest a batch a frame after it (a content of thousands of cases reaches its first frame
// without waiting for them), and all of them before the list is first shown. Every show starts
// on the case list and refreshes names, pictures and locks from the current marks. A stage
// entry's tap puts the question review list in the place of the case list; the back button
// returns from the review list to the case list, and otherwise to the start screen.
#include <string>
#include <vector>

#include "core/base_panel.h"
#include "play/solved_counter_view.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Varo {

class VaroStage;

class VaroXuanGuanPanel : public BasePanel, public SolvedCounterView {
public:
    int rightNum = 0;      // questions solved; the result panel adds each first solve
    engine::GameObject* stageScrollView = nullptr;  // the case list; "Stage Scroll View" unless the scene sets it
    std::vector<VaroStage*> stageList;              // the case entries, file ids 1, 2, 3, ...

    void Start() override;
    void Update() override;
    bool WantsFrames() const override { return builtEntries_ < EntriesWanted(); }
    void Show() override;

    void AllRightNumber();  // adds the content's question total to allRightNum
    void Init();            // builds the first case entries, counts the solved questions
    void BuildEntries(int upTo);  // the case entries up to file id `upTo` that are not built yet
    void OnBackBtn();
    void AddRigthNum();
    void ChangeRightNum() override;  // the counter text
    int& RightNum() override { return rightNum; }

    int AllRightNum() const { return allRightNum; }
    // The case list's scroll view, looked up below the panel when the scene did not set it.
    engine::GameObject& StageScrollView();

private:
    engine::GameObject* contentTrans = nullptr;
    std::string stageObj;  // the case-entry template
    int allRightNum = 0;
    engine::Text* showRightNumText = nullptr;
    int builtEntries_ = 0;
    int EntriesWanted() const;
};

}  // namespace Varo

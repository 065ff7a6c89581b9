#pragma once
// The section list: every stage of one case as a stage entry (copies of "Prefab/Section"
// named "Section1", "Section2", ...). A case entry of the stage select sets the case and fills
// it; each fill first removes the previous rows.
#include <string>
#include <vector>

#include "core/base_panel.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Varo {

class VaroSectionPanel : public BasePanel {
public:
    int stageId = 0;  // the case whose stages are listed; set before UpdateInfo

    void Start() override;
    void UpdateInfo(int sectionNum);  // lists stages 1 to sectionNum; none for 0 or less

    const std::vector<engine::GameObject*>& Rows() const { return sectionObjList; }

private:
    void Clear();
    void OnCloseBtn();

    std::vector<engine::GameObject*> sectionObjList;
    std::string sectionObj;  // the row template
    engine::GameObject* contentTrans = nullptr;
};

}  // namespace Varo

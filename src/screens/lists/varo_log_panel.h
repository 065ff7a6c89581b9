#pragma once
// The log: the questions of the current stage up to the current one, each earlier question
// with its answer on the next line, the current one without. Each show rebuilds its four lines
// (copies of the log-line template, which carries a text) from the current stage and section.
#include <array>
#include <string>

#include "core/base_panel.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Varo {

class VaroLogPanel : public BasePanel {
public:
    std::string logTextObj;                 // the log-line template; set in the scene
    engine::GameObject* content = nullptr;  // the parent of the lines; set in the scene

    void Start() override;
    void Show() override;

    const std::array<engine::GameObject*, 4>& Lines() const { return lines; }

private:
    void Init();
    void Hide2();
    void OnCloseBtn();

    std::array<engine::GameObject*, 4> lines{};  // lines 1 to 4, empty until the first show
};

}  // namespace Varo

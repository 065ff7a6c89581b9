#pragma once
// The base of every screen panel. A panel is shown and hidden in place through a canvas group:
// hidden, it is fully transparent and lets taps through, but its object stays active, so its
// per-frame steps and timers keep running.
//
// Every panel starts the same way: BasePanel::Start(), then
// UIGameManager::Instance().AddPanel(<its name>, this), its own set-up, then Hide().
#include "engine/component.h"

namespace engine {
class CanvasGroup;
}

class BasePanel : public engine::Component {
public:
    void Start() override;  // the start-up step: the canvas group
    virtual void Show();
    virtual void Hide();
    bool IsShow() const { return isShow; }

protected:
    // The panel's group, made on first use (a panel may show itself before it starts).
    engine::CanvasGroup& Group();

    engine::CanvasGroup* canvasGroup = nullptr;
    bool isShow = false;
};

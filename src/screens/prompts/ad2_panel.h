#pragma once
// A closable advertisement panel: it starts active so that its start-up runs, then deactivates
// itself until a control of the scene shows it; its close button deactivates it again.
#include "engine/component.h"

class Ad2Panel : public engine::Component {
public:
    void Start() override;
    void OnCloseBtn();
};

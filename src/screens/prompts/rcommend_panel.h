#pragma once
// The recommendation panel: a registered panel showing a fixed picture. Nothing of the game
// opens it; a control of the scene may.
#include "core/base_panel.h"

class RcommendPanel : public BasePanel {
public:
    void Start() override;
    void Close() { Hide(); }
};

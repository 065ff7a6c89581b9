#pragma once
// What the two verdict panels share: a close button that hands on to the next panel, and an ad
// frame. While a verdict is open the banner ad gives way to the rectangle ad.
#include "core/base_panel.h"
#include "core/panel_name.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Varo {

class VerdictPanel : public BasePanel {
public:
    engine::GameObject* ad = nullptr;    // the ad frame

    void OnCloseBtn();  // rectangle ad away, banner back, the next panel opens, this one hides
    void CloseADS();

protected:
    // The start-up of a verdict panel: registers as `self`, finds its parts, hides.
    void StartAs(PanelName self, const char* adPath);
    void SwapBannerForRect();  // banner away, rectangle ad in
    virtual PanelName Next() const = 0;
};

}  // namespace Varo

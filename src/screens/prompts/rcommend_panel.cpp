/*
 * Registers the panel with the game manager, sets its picture and hides it.
 */
#include "screens/prompts/rcommend_panel.h"

#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "engine/widgets/image.h"
#include "screens/common/picture.h"
#include "screens/common/screen_lookup.h"

void RcommendPanel::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(PanelName::RcommendPanel, this);
    // The picture goes onto the panel's own object, not a child, so that object must carry an
    // Image.
    Varo::ShowPicture(engine(), Varo::ComponentOn<engine::Image>(gameObject()), "Texture/Image/illust/Stage1_1");
    Hide();
}

static const bool registered = engine::Register<RcommendPanel, BasePanel>("RcommendPanel").Method("Close", &RcommendPanel::Close).Done();

#include "screens/prompts/ui_camera.h"

#include <stdexcept>

#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "content/execution_order.h"
#include "engine/widgets/audio_source.h"
#include "engine/widgets/canvas.h"
#include "screens/common/screen_lookup.h"

void UICamera::Start() {
    canvas = engine().scene().FindByName("Canvas");
    screenHeight = engine().screenSize().y;
    screenWidht = engine().screenSize().x;
    if (screenWidht <= screenHeight) {  // portrait, or square
        ChangeScaleFactor(640, 1136);
    } else {
        ChangeDirection();
        ChangeScaleFactor(1136, 640);
    }
    UIGameManager& m = UIGameManager::Instance();
    m.audioSource = gameObject().GetComponent<engine::AudioSource>();  // the music the sound switches turn
    m.OpenPanel(PanelName::StartImage);
}

void UICamera::ChangeScaleFactor(float width, float height) {
    float s = screenHeight / height;
    if (screenWidht < s * width) s = screenWidht / width;
    if (!canvas) throw std::runtime_error("the screen adapter finds no object named \"Canvas\"");
    Varo::ComponentOn<engine::CanvasScaler>(*canvas).scaleFactor = s;
}

void UICamera::ChangeDirection() {
    for (auto& [name, panel] : UIGameManager::Instance().panelList) panel->transform().Rotate({0, 0, 90});
}

static const bool registered = engine::Register<UICamera>("UICamera")
                                   .Order(order::ScreenAdapter)
                                   .Field("canvas", &UICamera::canvas)
                                   .Method("ChangeDirection", &UICamera::ChangeDirection)
                                   .Done();

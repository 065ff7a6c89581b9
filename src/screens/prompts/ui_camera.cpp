#include "screens/prompts/ui_camera.h"

#include <stdexcept>

#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "content/execution_order.h"
#include "engine/widgets/audio_source.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/landscape_rect.h"
#include "screens/common/screen_lookup.h"

void UICamera::Start() {
    canvas = engine().scene().FindByName("Canvas");
    Fit();
    UIGameManager& m = UIGameManager::Instance();
    m.audioSource = gameObject().GetComponent<engine::AudioSource>();  // the music the sound switches turn
    m.OpenPanel(PanelName::StartImage);
}

void UICamera::Update() {
    const engine::Vec2 screen = engine().screenSize();
    if (screen.x != screenWidht || screen.y != screenHeight) Fit();
}

void UICamera::Fit() {
    screenHeight = engine().screenSize().y;
    screenWidht = engine().screenSize().x;
    // Wider than tall: the landscape layout (the game screen's picture at full height beside
    // its toolbar and tip), 800 units high so that every portrait card still fits upright.
    const bool landscape = screenWidht > screenHeight;
    if (landscape) ChangeScaleFactor(1136, 800);
    else ChangeScaleFactor(640, 1136);
    for (auto& root : engine().scene().roots()) engine::ApplyLandscapeRects(*root, landscape);
    // The canvas takes the new scale in this frame, before anything is drawn with the old one.
    if (auto* c = canvas->GetComponent<engine::Canvas>()) c->Layout();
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

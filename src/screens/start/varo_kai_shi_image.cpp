#include "screens/start/varo_kai_shi_image.h"

#include <algorithm>

#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "engine/widgets/animation.h"
#include "engine/widgets/image.h"

namespace Varo {

// The picture's fade and those of the labels on it (its subtitle) run together.
static void SwitchFades(engine::GameObject& object, bool on) {
    if (auto* fade = object.GetComponent<engine::Animation>()) fade->SetEnabled(on);
    for (auto& child : object.children()) SwitchFades(*child, on);
}

void VaroKaiShiImage::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(PanelName::StartImage, this);
    SwitchFades(gameObject(), false);  // the fade-out waits for the second to pass
}

void VaroKaiShiImage::Update() {
    timer += engine().deltaTime();
    if (timer >= 1.0) {
        // The start screen opens once: a player who taps Start while the splash still fades has
        // left it, and it must not come back over the game.
        if (!startScreenOpened) UIGameManager::Instance().OpenPanel(PanelName::StartGamePanel);
        startScreenOpened = true;
        PlayAni();
    }
    auto* image = gameObject().GetComponent<engine::Image>();
    if (image && image->color.a <= 0) gameObject().SetActive(false);
}

void VaroKaiShiImage::PlayAni() { SwitchFades(gameObject(), true); }

void VaroKaiShiImage::ShownFor(double seconds) {
    if (seconds > 0) timer = std::max(timer, std::min(seconds, 1.0));
}

static const bool registered = engine::Register<VaroKaiShiImage, BasePanel>("VaroKaiShiImage")
                                   .Method("PlayAni", &VaroKaiShiImage::PlayAni)
                                   .Done();

}  // namespace Varo

#include "screens_standins.h"

#include <stdexcept>

#include "core/ui_game_manager.h"
#include "engine/class_registry.h"

namespace screens_test {

std::map<std::string, int>& Calls() {
    static std::map<std::string, int> calls;
    return calls;
}

void PlayStandin::Start() {
    BasePanel::Start();
    auto name = PanelNameFromString(panel);
    if (!name) throw std::runtime_error("no panel name \"" + panel + "\"");
    UIGameManager::Instance().AddPanel(*name, this);
    Hide();
}

static const bool registered =
    engine::Register<PlayStandin, BasePanel>("ScreensPlayStandin").Field("panel", &PlayStandin::panel).Done();

}  // namespace screens_test

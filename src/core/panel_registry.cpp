// The panel registry of the game manager: panels register themselves when they start, and
// screens open, close and reach each other only through it.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "core/screen_views.h"
#include "core/ui_game_manager.h"
#include "engine/class_registry.h"
#include "engine/game_object.h"

void UIGameManager::AddPanel(PanelName panel, BasePanel* basePanel) {
    if (basePanel) panelList.emplace(panel, basePanel);  // a later registration is ignored
}

BasePanel& UIGameManager::Registered(PanelName panelName) {
    auto it = panelList.find(panelName);
    if (it == panelList.end()) throw std::runtime_error("面板" + ToString(panelName) + "不存在");
    return *it->second;
}

void UIGameManager::OpenPanel(PanelName panelName) { Registered(panelName).Show(); }

void UIGameManager::ClosePanel(PanelName panelName) { Registered(panelName).Hide(); }

engine::GameObject& UIGameManager::GetObj(PanelName panelName) { return Registered(panelName).gameObject(); }

static std::string Readable(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void UIGameManager::ThrowInvalidCast(PanelName panelName, const std::type_info& wanted) {
    BasePanel& panel = Registered(panelName);
    throw InvalidCastError("Specified cast is not valid: panel " + ToString(panelName) + " is a " +
                           panel.componentClass().name + ", not a " + Readable(wanted));
}

StageIntroView& UIGameManager::StageIntro() {
    engine::GameObject& object = GetObj(PanelName::StageStrart);
    auto* intro = object.GetComponent<StageIntroView>();
    if (!intro) throw std::runtime_error(object.path() + " has no stage intro component");
    return *intro;
}

// The panel registry of the game manager: panels register themselves when they start, and
// screens open, close and reach each other only through it.
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <typeinfo>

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

// A class's name as written, from its type's mangled name ("14GameScreenView",
// "N4Varo13VaroGamePanelE"): a full demangler would be a large part of the page's download for
// one error message. Anything else (templates, say) is given as the compiler names it.
static std::string Readable(const std::type_info& type) {
    std::string_view rest = type.name();
    const bool nested = !rest.empty() && rest.front() == 'N';
    if (nested) rest.remove_prefix(1);
    std::string name;
    while (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front()))) {
        std::size_t length = 0;
        while (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front()))) {
            length = length * 10 + std::size_t(rest.front() - '0');
            rest.remove_prefix(1);
        }
        if (length == 0 || length > rest.size()) break;
        std::string_view part = rest.substr(0, length);
        rest.remove_prefix(length);
        if (!name.empty()) name += "::";
        name += part == "_GLOBAL__N_1" ? std::string_view("(anonymous namespace)") : part;
        if (!nested) break;
    }
    if (!name.empty() && (nested ? rest == "E" : rest.empty())) return name;
    return type.name();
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

// What the script driver's `state` reports of the game, in its order: cursor, max, language,
// table, panels (later: picture, volumes, solved); and panel names as driver targets.
#include "content/localization_manager.h"
#include "core/ui_game_manager.h"
#include "engine/game_object.h"
#include "engine/inspector.h"

using nlohmann::ordered_json;

static ordered_json Position(int json, int stage, int section) {
    return ordered_json{{"json", json}, {"stage", stage}, {"section", section}};
}

// The lambda runs once during static initialization and its result only gives the variable a
// value. The callbacks it registers look the manager up on every call, so they hold no pointer to
// one that has since gone.
static const bool registered = [] {
    using engine::Inspector;
    Inspector::AddField("cursor", [](engine::Engine&) {
        auto* m = UIGameManager::_instance;
        // A default ordered_json is JSON null, so a state taken while there is no manager shows
        // null and not a position of zeros.
        return m ? Position(m->CurrentJsonId(), m->CurrentStageId(), m->CurrentSectionId()) : ordered_json();
    });
    Inspector::AddField("max", [](engine::Engine&) {
        auto* m = UIGameManager::_instance;
        return m ? Position(m->maxJsonId, m->maxStageId, m->maxSectionId) : ordered_json();
    });
    Inspector::AddField("language", [](engine::Engine&) {
        auto* m = UIGameManager::_instance;
        return m ? ordered_json(m->language) : ordered_json();
    });
    // The table name belongs to the process-wide localization manager, so it is reported even when
    // there is no game manager.
    Inspector::AddField("table", [](engine::Engine&) { return ordered_json(LocalizationManager::GetInstance().language); });
    Inspector::AddField("panels", [](engine::Engine&) {
        auto* m = UIGameManager::_instance;
        // Null here means no manager, while an empty object means a manager with no panel
        // registered yet.
        if (!m) return ordered_json();
        ordered_json panels = ordered_json::object();
        for (auto& [name, panel] : m->panelList) panels[ToString(name)] = panel->IsShow();  // the map is in enum order
        return panels;
    });
    Inspector::AddTargetResolver([](engine::Engine&, const std::string& name) -> engine::GameObject* {
        auto* m = UIGameManager::_instance;
        auto panel = PanelNameFromString(name);
        // A null result covers a missing manager and a name outside the enumeration. A valid name
        // whose panel has not registered gives null below, where Registered would throw.
        if (!m || !panel) return nullptr;
        auto it = m->panelList.find(*panel);
        return it == m->panelList.end() ? nullptr : &it->second->gameObject();
    });
    return true;
}();

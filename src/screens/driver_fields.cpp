// What the script driver's `state` reports of the screens: the two sound volumes and the
// stage select's solved counter (null while there is nothing to report).
#include "core/ui_game_manager.h"
#include "engine/game_object.h"
#include "engine/inspector.h"
#include "engine/widgets/audio_source.h"
#include "screens/stage_select/varo_xuan_guan_panel.h"

using nlohmann::ordered_json;

static ordered_json Volume(const engine::AudioSource* source) { return source ? ordered_json(source->volume()) : ordered_json(); }

static const bool registered = [] {
    using engine::Inspector;
    Inspector::AddField("volumes", [](engine::Engine&) {
        auto* m = UIGameManager::_instance;
        if (!m) return ordered_json();
        return ordered_json{{"music", Volume(m->audioSource)}, {"button", Volume(m->btnAudio)}};
    });
    Inspector::AddField("solved", [](engine::Engine&) {
        auto* m = UIGameManager::_instance;
        if (!m) return ordered_json();
        auto it = m->panelList.find(PanelName::ChoiceLevelPanel);
        if (it == m->panelList.end()) return ordered_json();
        auto* select = it->second->gameObject().GetComponent<Varo::VaroXuanGuanPanel>();
        if (!select) return ordered_json();
        return ordered_json{{"right", select->rightNum}, {"all", select->AllRightNum()}};
    });
    return true;
}();

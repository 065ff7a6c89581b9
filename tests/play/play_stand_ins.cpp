/*
 * Supplies the component classes that the play scene names by type string, tied to those strings
 * by a static initializer. A panel's Start calls the base Start, adds the panel to the game
 * manager under its name and then hides it, so it begins closed. The intro's calls go into one
 * shared journal, which tests read back in order.
 */
#include "play_stand_ins.h"

#include <stdexcept>

#include "core/ui_game_manager.h"
#include "engine/class_registry.h"
#include "content/execution_order.h"
#include "engine/game_object.h"

namespace play_test {

// Made at first use and shared by the whole process; entries pile up until a caller clears it
// through the reference.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void StartStandIn::Play() {
    UIGameManager& m = UIGameManager::Instance();
    m.OpenPanel(PanelName::GamePanel);
    m.OpenPanel(PanelName::QuestionPanel);
}

void StageIntroStandIn::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(PanelName::StageStrart, this);
    Hide();
}

void StageIntroStandIn::ChangeStageStartImage() {
    Journal().push_back("StageStrart.ChangeStageStartImage " + std::to_string(UIGameManager::Instance().CurrentJsonId()));
}

void StageIntroStandIn::ChangeAllText() {
    Journal().push_back("StageStrart.ChangeAllText " + UIGameManager::Instance().currentStage->stageName);
}

void StageSelectStandIn::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(PanelName::ChoiceLevelPanel, this);
    Hide();
}

void PlainStandIn::Start() {
    BasePanel::Start();
    auto name = PanelNameFromString(panel);
    // An unknown name in the scene's `panel` field ends in an error here, before a panel is added.
    if (!name) throw std::runtime_error("no panel name \"" + panel + "\"");
    UIGameManager::Instance().AddPanel(*name, this);
    Hide();
}

static const bool registered = [] {
    engine::Register<StartStandIn>("PlayStartStandIn").Method("Play", &StartStandIn::Play).Done();
    engine::Register<StageIntroStandIn, BasePanel>("PlayStageIntroStandIn").Method("Close", &StageIntroStandIn::Close).Done();
    engine::Register<StageSelectStandIn, BasePanel>("PlayStageSelectStandIn")
        .Order(order::StageSelect)
        .Method("Close", &StageSelectStandIn::Close)
        .Done();
    engine::Register<PlainStandIn, BasePanel>("PlayPlainStandIn").Field("panel", &PlainStandIn::panel).Done();
    return true;
}();

}  // namespace play_test

/*
 * ProbePanel and PlainPanel put themselves into the game manager's panel list from their own
 * Start, after the base panel has started. ProbePanel and TapCounter then turn calls into lines of
 * one journal that the whole process shares. The refresh calls read the manager's current records
 * when they are called, so a line shows how far the cursor had moved by then. The journal is never
 * emptied here; tests clear it before the calls they want to compare.
 */
#include "core/core_probes.h"

#include <stdexcept>

#include "core/ui_game_manager.h"
#include "engine/class_registry.h"
#include "engine/game_object.h"

namespace core_probe {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// An unknown name throws with its text quoted, so a panel is never registered under a wrong value.
static PanelName NameOf(const std::string& text) {
    auto name = PanelNameFromString(text);
    if (!name) throw std::runtime_error("no panel name \"" + text + "\"");
    return *name;
}

void ProbePanel::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(NameOf(panel), this);
    // Hiding leaves no line in the journal, since only Show is overridden.
    if (hides) Hide();
}

void ProbePanel::Show() {
    BasePanel::Show();
    Note("Show");
}

void ProbePanel::Note(const std::string& what) { Journal().push_back(panel + "." + what); }

void ProbePanel::ChangeImage() { Note("ChangeImage " + UIGameManager::Instance().currentStage->stageName); }
void ProbePanel::ChangeInfo() { Note("ChangeInfo " + UIGameManager::Instance().currentSection->sectionName); }
void ProbePanel::ChanegeHintInfo() { Note("ChanegeHintInfo " + UIGameManager::Instance().currentSection->sectionName); }
void ProbePanel::ChangeRightImageAndText() {
    Note("ChangeRightImageAndText " + UIGameManager::Instance().currentSection->sectionName);
}
void ProbePanel::ChangeStageStartImage() {
    Note("ChangeStageStartImage " + std::to_string(UIGameManager::Instance().CurrentJsonId()));
}
void ProbePanel::ChangeAllText() { Note("ChangeAllText " + UIGameManager::Instance().currentStage->stageName); }

void PlainPanel::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(NameOf(panel), this);
    Hide();
}

void TapCounter::Tapped() { Journal().push_back(gameObject().name() + ".Tapped"); }

// The initialiser does the registering, so no test has to call it. The field names are the keys
// that SceneJson writes for a panel.
static const bool registered = [] {
    engine::Register<ProbePanel, BasePanel>("CoreProbePanel").Field("panel", &ProbePanel::panel).Field("hides", &ProbePanel::hides).Done();
    engine::Register<PlainPanel, BasePanel>("CorePlainPanel").Field("panel", &PlainPanel::panel).Done();
    engine::Register<TapCounter>("CoreTapCounter").Method("Tapped", &TapCounter::Tapped).Done();
    return true;
}();

}  // namespace core_probe

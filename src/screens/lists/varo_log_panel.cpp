/*
 * Rebuilds the log at each show: Init makes four lines from the template, all with answers, and
 * Hide2 then trims them to the player's progress. Stage, section and panel registration come from
 * the game manager, so Show fills nothing while there is none. SectionAt is the one way to the
 * section data and throws instead of reading past a short stage.
 */
#include "screens/lists/varo_log_panel.h"

#include <stdexcept>

#include "core/numbered_labels.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "screens/common/screen_lookup.h"

namespace Varo {

// The section at list position i (1-based) of the current stage: the position counts, not the
// section id. A stage with fewer sections is out of range.
static const SectionData& SectionAt(int i) {
    UIGameManager& m = UIGameManager::Instance();
    if (!m.currentStage) throw std::runtime_error("the log has no current stage");
    const auto& sections = m.currentStage->section;
    // The lower bound is tested before the cast, since a negative i would turn into a huge index.
    // With 3 sections, i = 3 reads index 2 and i = 4 throws.
    if (i < 1 || std::size_t(i) > sections.size())
        throw std::out_of_range("the log lists 4 questions but stage " + std::to_string(m.CurrentStageId()) + " of case " +
                                std::to_string(m.CurrentJsonId()) + " has " + std::to_string(sections.size()));
    return *sections[std::size_t(i - 1)];
}

// The question's number and name on one line, the question below it.
static std::string Question(int i, const SectionData& s) { return QuestionTitle(i, s.sectionName) + "\n" + s.question; }

void VaroLogPanel::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(PanelName::LogPanel, this);
    BindButton(*this, "bg/ShowTextBG/CloseBtn", &VaroLogPanel::OnCloseBtn);
    Hide();
}

void VaroLogPanel::Show() {
    BasePanel::Show();
    if (UIGameManager::_instance) Init();
}

void VaroLogPanel::Init() {
    // The first line stands for all four when deciding whether an earlier show left lines to
    // remove. Each slot is cleared after Destroy, so no pointer to a removed line stays behind.
    if (lines[0] && !lines[0]->destroyed)
        for (auto*& line : lines) {
            if (line) engine().scene().Destroy(line);
            line = nullptr;
        }
    // All four sections must exist even if fewer lines end up visible, because every line is
    // filled before Hide2 runs.
    for (int i = 1; i <= 4; ++i) {
        const SectionData& s = SectionAt(i);
        engine::GameObject* line = engine().Instantiate(logTextObj, content);
        ComponentOn<engine::Text>(*line).SetText(Question(i, s) + "\n" + LogAnswer(s.answer) + "\n");
        lines[std::size_t(i - 1)] = line;
    }
    Hide2();
}

void VaroLogPanel::Hide2() {
    int current = UIGameManager::Instance().CurrentSectionId();
    for (auto* line : lines) line->SetActive(true);
    for (int i = 1; i <= 4; ++i) {
        engine::GameObject* line = lines[std::size_t(i - 1)];
        if (i > current) line->SetActive(false);
        if (i == current) ComponentOn<engine::Text>(*line).SetText(Question(i, SectionAt(i)));
    }
}

void VaroLogPanel::OnCloseBtn() { Hide(); }

static const bool registered = engine::Register<VaroLogPanel, BasePanel>("VaroLogPanel")
                                   .Field("logTextObj", &VaroLogPanel::logTextObj)
                                   .Field("content", &VaroLogPanel::content)
                                   .Done();

}  // namespace Varo

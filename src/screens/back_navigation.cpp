#include "screens/back_navigation.h"

#include <optional>

#include "core/ui_game_manager.h"
#include "engine/class_registry.h"
#include "engine/engine.h"
#include "engine/event_system.h"
#include "content/execution_order.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "play/varo_tutorial.h"
#include "screens/common/ask_first.h"
#include "screens/prompts/ad2_panel.h"
#include "screens/prompts/review_panel.h"

namespace {

// How back closes each panel: the path of its close control below the panel ("" for a tap on
// the panel itself), or nullptr where nothing closes and the quit rule applies.
struct PanelClose {
    PanelName panel;
    const char* control;
};

constexpr PanelClose kPanels[] = {
    {PanelName::StartImage, nullptr},
    {PanelName::StartGamePanel, nullptr},
    {PanelName::GamePanel, "UI/BackBtn"},
    {PanelName::QuestionPanel, "bg/ShowTextBG/CloseBtn"},
    {PanelName::HintPanel, "bg/HintBg/ShowTextBG/CloseBtn"},
    {PanelName::LogPanel, "bg/ShowTextBG/CloseBtn"},
    {PanelName::ConfigPanel, "bg/IsConfigBG/CloseBtn"},
    {PanelName::RigthtPanel, "CloseBtn"},
    {PanelName::NotPanel, "CloseBtn"},
    // The wrong panel's answer button only closes it, back to the picture.
    {PanelName::WrongPanel, "AnswerBtn"},
    // The result has no close of its own: its list button goes where the game's back goes.
    {PanelName::SolvePanel, "ListBtn"},
    {PanelName::WaitPanel, "CloseBtn"},
    {PanelName::StageStrart, ""},
    {PanelName::ChoiceLevelPanel, "BackBtn"},
    {PanelName::SectionPanel, "bg/Section Scroll View/CloseBtn"},
    {PanelName::RcommendPanel, "CloseBtn"},
    {PanelName::ProgressCard, "Card/ContinueBtn"},
};

// What lies open in the scene and the control that closes it (nullptr: nothing to close).
struct Layer {
    engine::GameObject* control = nullptr;
};

engine::GameObject* PanelObject(const UIGameManager& m, PanelName name) {
    auto it = m.panelList.find(name);
    return it == m.panelList.end() ? nullptr : &it->second->gameObject();
}

std::optional<Layer> LayerOf(engine::GameObject& o, const UIGameManager* m) {
    if (o.GetComponent<Varo::VaroTutorial>()) return Layer{&o};
    if (o.GetComponent<ReviewPanel>()) return Layer{o.Find("bg/NoThanksBtn")};
    if (o.GetComponent<Ad2Panel>()) return Layer{o.Find("bg/CloseBtn")};
    if (o.GetComponent<AskFirst>()) return Layer{o.Find("Card/NoBtn")};
    auto* panel = o.GetComponent<BasePanel>();
    if (!panel || !panel->IsShow() || !m) return std::nullopt;
    // The review list takes the stage select's place: the stage select's back takes it away.
    if (&o == PanelObject(*m, PanelName::ShowSectionQuestionPanel)) {
        engine::GameObject* select = PanelObject(*m, PanelName::ChoiceLevelPanel);
        return Layer{select ? select->Find("BackBtn") : nullptr};
    }
    for (const PanelClose& p : kPanels) {
        if (&o != PanelObject(*m, p.panel)) continue;
        if (!p.control) return Layer{nullptr};
        return Layer{*p.control ? o.Find(p.control) : &o};
    }
    return std::nullopt;
}

// The last open layer in drawing order (later siblings draw on top); inactive subtrees and
// hidden panels hold none.
void FindTop(engine::GameObject& o, const UIGameManager* m, std::optional<Layer>& top) {
    if (!o.activeInHierarchy()) return;
    if (auto* panel = o.GetComponent<BasePanel>(); panel && !panel->IsShow()) return;
    if (auto layer = LayerOf(o, m)) top = layer;
    for (auto& child : o.children()) FindTop(*child, m, top);
}

}  // namespace

engine::GameObject* BackNavigation::CloseControl() {
    std::optional<Layer> top;
    for (auto& root : engine().scene().roots()) FindTop(*root, UIGameManager::_instance, top);
    return top ? top->control : nullptr;
}

void BackNavigation::Update() {
    if (!engine().input().GetKeyDown("back")) return;
    engine::GameObject* control = CloseControl();
    if (!control) return;  // the start screen: the bridges' toast and quit window
    engine().input().UseKeyDown("back");
    engine().events().ClickControl(*control);
}

static const bool registered = engine::Register<BackNavigation>("BackNavigation").Order(order::Navigation).Done();

/*
 * Finds the panel on top of the screen and gathers the texts visible inside it, both by walking
 * the scene tree depth first. Each public function looks for the panel anew and keeps nothing
 * between calls, so the answer follows the scene as it stands.
 */
#include "app/headless/screen_text.h"

#include "app/headless/state_report.h"
#include "app/loop/session.h"
#include "core/base_panel.h"
#include "engine/game_object.h"
#include "engine/widgets/text.h"

namespace app {

namespace {

bool Seen(engine::GameObject& o) { return o.activeInHierarchy() && EffectiveAlpha(o) > 0; }

// The last panel shown in drawing order (later siblings draw on top).
engine::GameObject* TopPanel(engine::GameObject& o, engine::GameObject* top) {
    if (!o.activeInHierarchy()) return top;
    // A later match replaces an earlier one, so a panel shown inside another wins over its parent.
    if (auto* panel = o.GetComponent<BasePanel>(); panel && panel->IsShow() && Seen(o)) top = &o;
    for (auto& child : o.children()) top = TopPanel(*child, top);
    return top;
}

// A hidden object ends the walk for its whole subtree. Disabled or empty texts add no blank line.
void Texts(engine::GameObject& o, std::string& out) {
    if (!Seen(o)) return;
    if (auto* t = o.GetComponent<engine::Text>(); t && t->enabled() && !t->text().empty()) {
        if (!out.empty()) out += '\n';
        out += t->text();
    }
    for (auto& child : o.children()) Texts(*child, out);
}

engine::GameObject* TopPanel(Session& session) {
    engine::GameObject* top = nullptr;
    for (auto& root : session.engine().scene().roots()) top = TopPanel(*root, top);
    return top;
}

}  // namespace

std::string TopPanelName(Session& session) {
    engine::GameObject* top = TopPanel(session);
    return top ? top->name() : std::string();
}

std::string ScreenText(Session& session) {
    engine::GameObject* top = TopPanel(session);
    std::string out;
    if (top) Texts(*top, out);
    return out;
}

}  // namespace app

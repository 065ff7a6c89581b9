#include "app/headless/state_report.h"

#include <algorithm>
#include <cmath>

#include "app/headless/script_driver.h"
#include "app/loop/session.h"
#include "engine/game_object.h"
#include "engine/inspector.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/activity_control.h"
#include "platform/common/desktop_host.h"
#include "platform/common/json_lines_analytics.h"
#include "platform/recording_java_bridge.h"

namespace app {

using nlohmann::ordered_json;

// Rounded to `decimals` places; dividing by a power of ten keeps the printed number short.
static double Round(double v, int decimals = 4) {
    // With 4 decimals, 1.23456 becomes 12345.6, is rounded to 12346 and comes back as 1.2346.
    double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale;
}

// Where a game field stands in the driver's `state`; fields the contract does not name go last.
static int ContractRank(const std::string& name) {
    // The rank is the index in this list: "cursor" gives 0 and "solved" 7. An unknown name leaves
    // find at the end and gets 8, behind all of them.
    static const char* const order[] = {"cursor", "max", "language", "table", "panels", "picture", "volumes", "solved"};
    auto it = std::find(std::begin(order), std::end(order), name);
    return int(it - std::begin(order));
}

ordered_json StateReport(Session& s) {
    engine::Engine& e = s.engine();
    ordered_json state;
    state["frame"] = e.frameCount();
    state["time"] = Round(e.time());
    // The game's fields in the order of the driver's contract, then any others it adds.
    auto fields = engine::Inspector::fields();
    // The sort works on a local copy. It has to be stable because fields outside the contract
    // share one rank and keep their given order only that way.
    std::stable_sort(fields.begin(), fields.end(), [](auto& a, auto& b) { return ContractRank(a.first) < ContractRank(b.first); });
    for (auto& [name, field] : fields) {
        try {
            ordered_json value = field(e);
            (void)value.dump();  // a value that cannot be printed (a text not UTF-8) is told here, not when the state is
            state[name] = std::move(value);
        } catch (const std::exception& ex) {
            // A field that throws keeps its key with a null value, and the loop goes on, so one
            // bad field does not cost the rest of the report.
            state[name] = nullptr;
            e.ReportError(ex.what());
        }
    }
    // The store's keys come sorted and each once: appended in turn, not looked up one by one (an
    // ordered object's lookup walks all the keys before it).
    ordered_json prefs = ordered_json::object();
    // This refers to the storage inside `prefs`, so every entry must be added before `prefs` is
    // moved into the state below.
    auto& entries = static_cast<ordered_json::object_t::Container&>(prefs.get_ref<ordered_json::object_t&>());
    const platform::StoredValues all = s.store().All();
    entries.reserve(all.size());
    for (auto& [key, value] : all)
        entries.emplace_back(key, std::holds_alternative<int>(value) ? ordered_json(std::get<int>(value)) : ordered_json(std::get<std::string>(value)));
    state["prefs"] = std::move(prefs);
    ordered_json calls = ordered_json::array();
    // Without a Java bridge the array stays empty, but the key is still written.
    if (s.java())
        for (auto& c : s.java()->TakeCalls()) calls.push_back(c);
    state["javaCalls"] = calls;
    ordered_json toasts = ordered_json::array();
    if (auto* control = dynamic_cast<platform::ActivityControl*>(s.activity()))
        for (auto& t : control->TakeToasts()) toasts.push_back(t);
    state["toasts"] = toasts;
    state["urls"] = s.host().TakeUrls();
    ordered_json analytics = ordered_json::array();
    for (auto& a : s.analytics().Take()) analytics.push_back(ordered_json(a));
    state["analytics"] = analytics;
    state["log"] = e.log().TakeInfo();
    state["errors"] = e.log().TakeErrors();
    return state;
}

// The walk starts at the object itself, so its own group counts too. Two nested groups at 0.5 give
// 0.25; a disabled group or an object without one changes nothing.
float EffectiveAlpha(engine::GameObject& o) {
    float a = 1;
    for (engine::GameObject* p = &o; p; p = p->parent())
        if (auto* g = p->GetComponent<engine::CanvasGroup>(); g && g->enabled()) a *= g->alpha;
    return a;
}

ordered_json DumpObject(Session& s, engine::GameObject& o) {
    ordered_json d;
    d["name"] = o.name();
    d["path"] = o.path();
    d["active"] = o.activeInHierarchy();
    d["alpha"] = Round(EffectiveAlpha(o));
    engine::Transform& t = o.transform();
    if (t.isRect) {
        engine::Vec2 min = t.rectMin(), size = t.rectSize();
        // The bounds start inside out, so the first corner sets all four. Every corner is
        // transformed because rotation or a negative scale can make a different one the outermost.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (auto [x, y] : {std::pair{min.x, min.y}, {min.x + size.x, min.y}, {min.x, min.y + size.y}, {min.x + size.x, min.y + size.y}}) {
            engine::Vec3 p = t.TransformPoint({x, y, 0});
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        float h = float(s.options().height);
        // The order is left, top, width, height. The top is the height minus the largest world y:
        // on a screen 1136 high, a y1 of 1100 gives 36.
        d["rect"] = {Round(x0, 2), Round(h - y1, 2), Round(x1 - x0, 2), Round(y1 - y0, 2)};
    }
    if (auto* text = o.GetComponent<engine::Text>()) d["text"] = text->text();
    if (auto* image = o.GetComponent<engine::Image>(); image && image->sprite) d["sprite"] = image->sprite->path;
    if (auto* button = o.GetComponent<engine::Button>()) d["interactable"] = button->interactable && button->enabled();
    ordered_json children = ordered_json::array();
    // Objects marked destroyed can still be in the child list and are left out with their
    // subtrees.
    for (auto& c : o.children())
        if (!c->destroyed) children.push_back(DumpObject(s, *c));
    d["children"] = children;
    return d;
}

ordered_json DumpScene(Session& s) {
    ordered_json roots = ordered_json::array();
    for (auto& r : s.engine().scene().roots())
        if (!r->destroyed) roots.push_back(DumpObject(s, *r));
    return ordered_json{{"scene", s.engine().sceneName()}, {"children", roots}};
}

// Only y is flipped, as in DumpObject, so the result can go straight to a tap: world y 1000 on a
// screen 1136 high becomes 136.
engine::Vec2 PictureToScreen(Session& s, float x, float y) {
    auto world = engine::Inspector::PictureToWorld(s.engine(), x, y);
    if (!world) throw ScriptError("there is no clue picture to tap");
    return {world->first, float(s.options().height) - world->second};
}

// The cast gives null when there is no activity or it has no such control; the command then just
// runs one frame. Otherwise that frame follows the finished video before the next command is read.
void Reward(Session& s) {
    if (auto* control = dynamic_cast<platform::ActivityControl*>(s.activity())) control->FinishRewardVideo();
    s.Frames(1);
}

}  // namespace app

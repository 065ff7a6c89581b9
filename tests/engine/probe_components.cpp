/*
 * Turns engine callbacks into lines of text in one process-wide list that tests compare with what
 * they expect. A line is the object's name, a dot and the event, with a frame number or click
 * position where one is needed. The engine learns the type names during static initialisation, so
 * a scene file can name these components without any setup call in the test.
 */
#include "engine/probe_components.h"

#include <stdexcept>

#include "engine/class_registry.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace probe {

// The list outlives a single test, so a test that compares all of it has to clear it first.
std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

static void Note(const engine::Component& c, const std::string& what) { Journal().push_back(c.gameObject().name() + "." + what); }

void Recorder::Awake() { Note(*this, "Awake"); }
void Recorder::Start() { Note(*this, "Start"); }
void Recorder::Update() {
    // Off by default, so that running many frames does not bury the lines a test is looking for.
    if (logUpdates) Note(*this, "Update");
}
void Recorder::OnDestroy() { Note(*this, "OnDestroy"); }
void Recorder::Ping() { Note(*this, "Ping@" + std::to_string(engine().frameCount())); }
void Recorder::Fail() { throw std::runtime_error("面板Ad2Panel不存在"); }

engine::Routine Recorder::Counter() {
    for (;;) {
        // Written before the first wait, so one line appears as soon as the routine is started.
        Note(*this, "tick@" + std::to_string(engine().frameCount()));
        co_await engine::WaitForSeconds{0.5};
    }
}

void ClickTarget::OnPointerClick(const engine::PointerEventData& data) {
    Note(*this, "Click(" + std::to_string(int(data.position.x)) + "," + std::to_string(int(data.position.y)) + ")");
}

static const bool registered = [] {
    engine::Register<Recorder>("Recorder")
        .Field("logUpdates", &Recorder::logUpdates)
        .Method("Ping", &Recorder::Ping)
        .Method("Fail", &Recorder::Fail)
        .Routine("Counter", &Recorder::Counter);
    engine::Register<EarlyRecorder, Recorder>("EarlyRecorder").Order(-50);
    engine::Register<LateRecorder, Recorder>("LateRecorder").Order(50);
    engine::Register<ClickTarget>("ClickTarget");
    return true;
}();

}  // namespace probe

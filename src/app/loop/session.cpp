/*
 * Assembles a session from its options and plays it by queueing input and stepping the engine in
 * fixed 1/60 s frames. The constructor makes the services first, gives the engine raw pointers to
 * them, then connects the Java bridge chain. Down, Move and Up only queue an event for a later
 * frame, while Tap, Drag, Pinch and Key also run the frames their action needs.
 */
#include "app/loop/session.h"

#include "app/loop/java_message_lookahead.h"
#include "engine/game_object.h"
#include "platform/common/desktop_host.h"
#include "platform/common/json_lines_analytics.h"
#include "platform/recording_java_bridge.h"

namespace app {

Session::Session(SessionOptions options) : options_(std::move(options)) {
    auto report = [](const std::string& line) { engine::Log::Get().Error(line); };
    // The time source has no engine yet, so a store that reads it while opening gets 0.
    store_ = options_.store ? options_.store() : OpenSaveStore(options_.saveDir, report, gameTime_);
    host_ = std::make_unique<platform::DesktopHost>(options_.systemLanguage, options_.openAddresses);
    images_ = MakePictureCodec();
    analytics_ = std::make_unique<platform::JsonLinesAnalytics>(options_.saveDir.empty() ? std::filesystem::path()
                                                                                         : options_.saveDir / "analytics.jsonl");
    engine::Services services;
    services.store = store_.get();
    services.host = host_.get();
    services.images = images_.get();
    services.analytics = analytics_.get();
    services.audio = options_.audio;
    engine::EngineOptions eo;
    eo.contentRoots = options_.contentRoots;
    eo.screenSize = {float(options_.width), float(options_.height)};
    eo.seed = options_.seed;
    eo.debugKeys = options_.debugKeys;
    eo.problems = options_.problems;
    engine_ = std::make_unique<engine::Engine>(services, eo);
    gameTime_.engine = engine_.get();
    host_->SetAdNetwork(options_.adNetwork);
    if (options_.activity) activity_ = MakeStandinActivity(*engine_, options_.adNetwork);
    // Engine calls pass through the lookahead and the recorder to the activity, and messages
    // return the same way. Without an activity no bridge is set and both wrappers stay null.
    if (activity_) {
        recorder_ = std::make_unique<platform::RecordingJavaBridge>(*activity_);
        lookahead_ = std::make_unique<JavaMessageLookahead>(*recorder_);
        engine_->SetJavaBridge(lookahead_.get());
    }
}

Session::~Session() {
    engine_.reset();  // the scene goes before the services it uses
    // The store is destroyed after this body, so its clock must not keep pointing at the dead
    // engine.
    gameTime_.engine = nullptr;
}

double GameTimeSource::Now() const { return engine ? engine->time() : 0; }

platform::SettingsStore& Session::store() { return *store_; }

void Session::Start() { engine_->LoadScene(options_.scene); }

bool Session::quit() const { return host_->quitRequested(); }

bool Session::JavaMessagesWaiting() { return lookahead_ && lookahead_->HasMessages(); }

void Session::Resize(int width, int height) {
    options_.width = width;
    options_.height = height;
    engine_->SetScreenSize({float(width), float(height)});
}

void Session::Frames(int n) {
    // Quit is tested before each frame, so a quit during one drops the rest.
    for (int i = 0; i < n && !quit(); ++i) {
        FrameHooks::Call(hooks_.before);
        engine_->Frame(kFrame);
        FrameHooks::Call(hooks_.after);
    }
}

void Session::SetFrameHooks(FrameHooks hooks) { hooks_ = std::move(hooks); }

// For example, 0.02 s is 1.2 frames and runs 2; a negative wait runs none.
void Session::Wait(double seconds) {
    // Whole frames, rounded up; a hair of slack so 1.0 s is 60 frames, not 61.
    int n = int(std::ceil(seconds / kFrame - 1e-6));
    Frames(n < 0 ? 0 : n);
}

void Session::Queue(platform::TouchEvent::Kind kind, int id, float x, float y) {
    // Flips y for the engine, whose y grows upwards: at height 1136, y 100 becomes 1036.
    engine_->input().Queue(platform::TouchEvent{kind, id, x, float(options_.height) - y});
}

void Session::Down(int id, float x, float y) { Queue(platform::TouchEvent::Kind::Down, id, x, y); }
void Session::Move(int id, float x, float y) { Queue(platform::TouchEvent::Kind::Move, id, x, y); }
void Session::Up(int id, float x, float y) { Queue(platform::TouchEvent::Kind::Up, id, x, y); }

void Session::Tap(float x, float y) {
    Down(0, x, y);
    Frames(1);
    Up(0, x, y);
    Frames(2);
}

// At least one step is made, which also avoids dividing by zero. From x 0 to 100 in 4 steps the
// moves land on 25, 50, 75 and 100, over 6 frames with press and release.
void Session::Drag(float x1, float y1, float x2, float y2, int steps) {
    steps = std::max(steps, 1);
    Down(0, x1, y1);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        float k = float(i) / float(steps);
        Move(0, x1 + (x2 - x1) * k, y1 + (y2 - y1) * k);
        Frames(1);
    }
    Up(0, x2, y2);
    Frames(1);
}

// Both fingers stay level with the centre, half the distance to each side: cx 320 and d 150 put
// them at 245 and 395.
void Session::Pinch(float cx, float cy, float d0, float d1, int steps) {
    steps = std::max(steps, 1);
    Down(0, cx - d0 / 2, cy);
    Down(1, cx + d0 / 2, cy);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        float d = d0 + (d1 - d0) * float(i) / float(steps);
        Move(0, cx - d / 2, cy);
        Move(1, cx + d / 2, cy);
        Frames(1);
    }
    Up(0, cx - d1 / 2, cy);
    Up(1, cx + d1 / 2, cy);
    Frames(1);
}

void Session::Key(const std::string& name) {
    engine_->input().Queue(platform::KeyEvent{name});
    Frames(1);
}

// Flips y back from the engine's direction, so the result can go straight to Tap.
engine::Vec2 Session::ScreenCentre(engine::GameObject& object) {
    engine::Transform& t = object.transform();
    engine::Vec2 min = t.rectMin(), size = t.rectSize();
    engine::Vec3 c = t.TransformPoint({min.x + size.x / 2, min.y + size.y / 2, 0});
    return {c.x, float(options_.height) - c.y};
}

}  // namespace app

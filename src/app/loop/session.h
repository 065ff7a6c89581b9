#pragma once
// One running game: the engine with its services (settings store in the save folder, desktop
// host, picture codec, analytics log, sound when the window gives a device, the stand-in Java
// activity or none), and the player's actions as the script driver and the tests perform them. Screen coordinates
// here are those of a screenshot: origin top-left, y down.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/loop/frame_hooks.h"
#include "engine/engine.h"

namespace platform {
class AudioDevice;
class DesktopHost;
class JsonLinesAnalytics;
class RecordingJavaBridge;
}  // namespace platform

namespace app {

struct SessionOptions {
    std::vector<std::filesystem::path> contentRoots;  // a --data folder first, then the shipped data
    std::filesystem::path saveDir;                    // empty: the store lives in memory
    int width = 640, height = 1136;
    unsigned seed = 20261222;
    std::string systemLanguage;  // empty: from the environment
    bool debugKeys = false;
    bool activity = true;        // a Java activity (the stand-in), or none
    // False: the activity is that of a machine without an ad network, which draws no ads and
    // gives a rewarded answer after the player confirms it (standin/standin_activity.h).
    bool adNetwork = true;
    bool openAddresses = false;  // hand addresses to the desktop (windowed game only)
    platform::AudioDevice* audio = nullptr;  // the caller's, outliving the session; none: silent
    engine::ProblemSink* problems = nullptr;  // the caller's, for the content's problems; none: the log
    std::string scene = "Main";
    // A store of the caller's (the browser's); none: the build's own store in saveDir.
    std::function<std::unique_ptr<platform::SettingsStore>()> store;
};

// The game's time as the save store sees it: 0 until the session's engine is made (the store
// comes first) and after it is gone.
struct GameTimeSource {
    const engine::Engine* engine = nullptr;
    double Now() const;
};

// The build's own backends (app/native: SQLite and the SDL picture codec; the web
// build's in app/web). An empty saveDir keeps the store in memory; a save that cannot be used is
// tried again after pauses in `time`, which outlives the store.
std::unique_ptr<platform::SettingsStore> OpenSaveStore(const std::filesystem::path& saveDir,
                                                       std::function<void(const std::string&)> report,
                                                       const GameTimeSource& time);
std::unique_ptr<platform::ImageCodec> MakePictureCodec();

// Makes the desktop stand-in activity for a session, with its placeholder ads or (`adNetwork`
// false) without any; provided by the stand-in's own files. Returns nullptr when no stand-in is
// built in.
std::unique_ptr<platform::JavaBridge> MakeStandinActivity(engine::Engine& engine, bool adNetwork);

class JavaMessageLookahead;

class Session {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit Session(SessionOptions options);
    ~Session();

    // Loads the scene; throws engine::SceneError when it is missing or broken.
    void Start();

    engine::Engine& engine() { return *engine_; }
    const SessionOptions& options() const { return options_; }
    platform::DesktopHost& host() { return *host_; }
    platform::JsonLinesAnalytics& analytics() { return *analytics_; }
    platform::RecordingJavaBridge* java() { return recorder_.get(); }
    platform::JavaBridge* activity() { return activity_.get(); }
    platform::SettingsStore& store();

    // The screen's new size in pixels: the game lays itself out for it from the next frame on.
    void Resize(int width, int height);
    void Frames(int n);
    void Wait(double seconds);
    void Tap(float x, float y);
    void Down(int id, float x, float y);
    void Move(int id, float x, float y);
    void Up(int id, float x, float y);
    void Drag(float x1, float y1, float x2, float y2, int steps);
    void Pinch(float cx, float cy, float d0, float d1, int steps);
    void Key(const std::string& name);
    // The probes' hooks (frame_hooks.h): the session calls `before` and `after` around every
    // frame it runs, the window's loop those and the rest; none by default.
    void SetFrameHooks(FrameHooks hooks);
    const FrameHooks& frameHooks() const { return hooks_; }
    // Keeps a probe for as long as the session lives, so it ends (and writes its report) with it.
    void Keep(std::shared_ptr<void> probe) { kept_.push_back(std::move(probe)); }

    // Centre of an object's rectangle in screenshot coordinates.
    engine::Vec2 ScreenCentre(engine::GameObject& object);
    bool quit() const;
    // A message from the Java side waits for the next frame.
    bool JavaMessagesWaiting();

private:
    void Queue(platform::TouchEvent::Kind kind, int id, float x, float y);

    SessionOptions options_;
    GameTimeSource gameTime_;  // before the store, whose pauses between tries run on it
    std::unique_ptr<platform::SettingsStore> store_;
    std::unique_ptr<platform::DesktopHost> host_;
    std::unique_ptr<platform::ImageCodec> images_;
    std::unique_ptr<platform::JsonLinesAnalytics> analytics_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<platform::JavaBridge> activity_;
    std::unique_ptr<platform::RecordingJavaBridge> recorder_;
    std::unique_ptr<JavaMessageLookahead> lookahead_;
    FrameHooks hooks_;
    std::vector<std::shared_ptr<void>> kept_;  // last: the probes end before the game they watch
};

}  // namespace app

#pragma once
// The runtime: owns the scene and the engine services, and runs one frame at a time.
// Everything runs on the calling (main) thread. Every call into game code goes through Guard,
// so a failing handler is logged and the frame goes on.
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/event_system.h"
#include "engine/input.h"
#include "base/log.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "platform/analytics.h"
#include "platform/audio.h"
#include "platform/host.h"
#include "platform/image_codec.h"
#include "platform/java_bridge.h"
#include "platform/settings_store.h"

namespace engine {

struct Services {
    platform::SettingsStore* store = nullptr;  // required
    platform::Host* host = nullptr;            // required
    platform::ImageCodec* images = nullptr;    // required to know picture sizes
    platform::JavaBridge* java = nullptr;      // none outside the phone and its stand-in
    platform::Analytics* analytics = nullptr;
    platform::AudioDevice* audio = nullptr;    // none in headless runs
};

struct EngineOptions {
    std::vector<std::filesystem::path> contentRoots;  // searched in order
    Vec2 screenSize{640, 1136};
    unsigned seed = 20261222;
    bool debugKeys = false;  // the game's debug keys act only when asked for
    ProblemSink* problems = nullptr;  // where content problems go; null: the log
};

class Engine {
public:
    friend class SceneLoad;  // names the scene it loads
    Engine(Services services, EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Scenes, by name below Scenes/ without extension ("Main"). Throws SceneError.
    void LoadScene(const std::string& name);
    // Loads the active scene again at the end of this frame, keeping the kept objects.
    void ReloadScene() { reloadRequested_ = true; }
    void KeepAcrossLoads(GameObject& object);
    const std::string& sceneName() const { return sceneName_; }
    // Copies a template under `parent` (keeping its local layout). Throws SceneError.
    GameObject* Instantiate(const std::string& templatePath, GameObject* parent);

    // One frame of `dt` seconds of game time.
    void Frame(double dt);

    Scene& scene() { return *scene_; }
    Input& input() { return input_; }
    Scheduler& scheduler() { return scheduler_; }
    Resources& resources() { return resources_; }
    EventSystem& events() { return events_; }
    Log& log() { return Log::Get(); }

    platform::SettingsStore& prefs() { return *services_.store; }
    platform::Host& host() { return *services_.host; }
    platform::JavaBridge* java() { return services_.java; }
    // The Java side may need the engine to exist first (the stand-in draws into the scene).
    void SetJavaBridge(platform::JavaBridge* java) { services_.java = java; }
    bool debugKeys() const { return options_.debugKeys; }
    platform::Analytics* analytics() { return services_.analytics; }
    platform::AudioDevice* audio() { return services_.audio; }

    double time() const { return time_; }
    double deltaTime() const { return deltaTime_; }
    long frameCount() const { return frame_; }
    Vec2 screenSize() const { return screen_; }
    // The screen took a new size (a window resized, a phone turned): the canvas and the screen
    // adapter lay the interface out for it in the next frame.
    void SetScreenSize(Vec2 size) { screen_ = size; }

    // The main camera: a parallel projection, one world unit per screen pixel.
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return {screen.x, screen.y, 0}; }

    // A uniform integer in [min, maxExclusive).
    int RandomRange(int min, int maxExclusive);

    // Reads of the application's streaming assets: the address is streamingAssetsPath()
    // followed by "/" and a file name; the request completes in a later frame.
    std::string streamingAssetsPath() const { return "StreamingAssets"; }
    std::shared_ptr<ReadRequest> RequestRead(const std::string& address);

    // By-name message to every component of the object that has the method.
    bool SendMessage(GameObject& object, const std::string& method);
    // The same to the object of that name, queued for delivery in the next frame.
    void PostMessage(const std::string& objectName, const std::string& method);

    template <class F> void Guard(const char* where, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ReportError(e.what());
        } catch (...) {
            ReportError(std::string("unknown error in ") + where);
        }
    }
    void ReportError(const std::string& message) { log().Error(message); }

    // True when the next frame would do nothing unless input arrives: no component wants
    // frames, nothing is due before `until`, no messages or reads are pending.
    bool IsIdle(double until) const;

private:
    void DeliverMessages(std::vector<std::pair<std::string, std::string>> messages);
    void CompleteReads();
    void DoReload();

    Services services_;
    EngineOptions options_;
    Resources resources_;
    Input input_;
    Scheduler scheduler_;
    EventSystem events_;
    std::unique_ptr<Scene> scene_;
    std::mt19937 random_;
    std::string sceneName_;
    double time_ = 0, deltaTime_ = 0;
    long frame_ = 0;
    Vec2 screen_;
    bool reloadRequested_ = false;
    std::vector<std::pair<std::string, std::string>> messages_;
    std::vector<std::shared_ptr<ReadRequest>> reads_;
};

}  // namespace engine

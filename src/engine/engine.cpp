/*
 * Runs the game one frame at a time and connects the scene with input, timers, messages and file
 * reads. Frame fixes the order: reads complete, pending Starts run, then input events, updates,
 * timed work and messages, and destroyed objects are flushed after all of these. Posted messages,
 * reads and reloads are only noted when asked for, in messages_, reads_ and reloadRequested_, and
 * Frame acts on them at set points.
 */
#include "engine/engine.h"

#include "engine/load_context.h"
#include "engine/scene_load.h"
#include "engine/scene_loader.h"

namespace engine {

Engine::Engine(Services services, EngineOptions options)
    : services_(services),
      options_(std::move(options)),
      resources_(options_.contentRoots, services_.images, options_.problems),
      scheduler_(*this),
      events_(*this),
      scene_(std::make_unique<Scene>(*this)),
      random_(options_.seed),
      screen_(options_.screenSize) {}

// Destroys the scene while the other members still exist; by member order alone, reads_, messages_
// and others declared after scene_ would go first.
Engine::~Engine() { scene_.reset(); }

void Engine::LoadScene(const std::string& name) {
    SceneLoad load(*this, name);
    while (load.Next()) {
    }
}

// The mark goes on the topmost ancestor: for /A/B/C it lands on A.
void Engine::KeepAcrossLoads(GameObject& object) {
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    root->keepAcrossLoads = true;
}

GameObject* Engine::Instantiate(const std::string& templatePath, GameObject* parent) {
    std::shared_ptr<const nlohmann::json> tree;
    try {
        tree = resources_.LoadTemplate(templatePath);
    } catch (const std::exception& e) {
        throw SceneError(e.what());
    }
    if (!tree) throw SceneError("no template \"" + templatePath + "\" in the resources");
    return BuildTree(*this, *tree, parent, templatePath);
}

int Engine::RandomRange(int min, int maxExclusive) {
    // An empty range returns min without drawing a number. Otherwise the distribution includes
    // both ends, hence the -1 below: (0, 3) gives 0, 1 or 2.
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(random_);
}

std::shared_ptr<ReadRequest> Engine::RequestRead(const std::string& address) {
    auto request = std::make_shared<ReadRequest>();
    request->address = address;
    reads_.push_back(request);
    return request;
}

void Engine::CompleteReads() {
    // The list is taken out whole, leaving reads_ empty for new requests.
    auto reads = std::exchange(reads_, {});
    const std::string prefix = streamingAssetsPath() + "/";
    for (auto& r : reads) {
        std::string name = r->address.rfind(prefix, 0) == 0 ? r->address.substr(prefix.size()) : std::string();
        auto file = resources_.LocateIn("StreamingAssets", name);
        auto text = resources_.ReadFile(file, platform::limits::kLanguageTable);
        r->ok = text.has_value();
        if (text)
            r->text = std::move(*text);
        else
            r->error = "cannot read " + r->address;
        r->done = true;
    }
}

bool Engine::SendMessage(GameObject& object, const std::string& method) {
    bool any = false;
    std::vector<Component*> components;
    // Handlers may add components and so reallocate the object's list; the loop walks a copy of
    // the pointers and checks destroyed just before each call.
    for (auto& c : object.components()) components.push_back(c.get());
    for (Component* c : components) {
        if (c->destroyed || !c->componentClass().FindMethod(method)) continue;
        // Set before the call, so a handler that throws still counts as found.
        any = true;
        Guard("SendMessage", [&] { c->CallMethod(method); });
    }
    return any;
}

void Engine::PostMessage(const std::string& objectName, const std::string& method) {
    messages_.emplace_back(objectName, method);
}

void Engine::DeliverMessages(std::vector<std::pair<std::string, std::string>> messages) {
    for (auto& [name, method] : messages) {
        // The name is resolved at delivery, so an object created after the message was posted can
        // still receive it.
        GameObject* o = scene_->FindByName(name);
        if (!o || !SendMessage(*o, method))
            log().Error("message " + method + " to \"" + name + "\": no such object or method");
    }
}

void Engine::Frame(double dt) {
    ++frame_;
    deltaTime_ = dt;
    time_ += dt;
    // Messages sent before this frame are delivered in it; those sent during it wait for the
    // next, so Java's replies always land in a later frame than the call that caused them.
    if (services_.java)
        Guard("JavaBridge", [&] {
            for (auto& m : services_.java->TakeMessages()) messages_.emplace_back(m.objectName, m.method);
        });
    auto messages = std::exchange(messages_, {});
    input_.BeginFrame();
    CompleteReads();
    scene_->StartPending();
    events_.Process(input_);
    scene_->UpdateAll();
    scheduler_.RunDue(time_);
    DeliverMessages(std::move(messages));
    // Presses hold plain object pointers, which would dangle if the flush came first.
    events_.DropDestroyed();
    scene_->FlushDestroyed();
    if (reloadRequested_) DoReload();
    Guard("SettingsStore.Commit", [&] { services_.store->Commit(); });
}

void Engine::DoReload() {
    // Cleared before loading, so a reload requested during the load is kept for a later frame.
    reloadRequested_ = false;
    events_.Reset();
    scene_->Unload();
    try {
        LoadScene(sceneName_);
    } catch (const std::exception& e) {
        ReportError(e.what());
    }
}

bool Engine::IsIdle(double until) const {
    if (reloadRequested_ || !messages_.empty() || !reads_.empty() || input_.HasQueued() || input_.AnyActivity()) return false;
    if (scene_->AnyWantsFrames() || scene_->HasPendingStarts()) return false;
    double due = scheduler_.NextDue();
    // A negative due time counts as nothing scheduled. Work due exactly at `until` keeps the
    // engine awake: due 4 with until 4 is not idle, due 5 is.
    return due < 0 || due > until;
}

}  // namespace engine

/*
 * Turns scene and template JSON into objects with their components. Builder walks the tree
 * recursively, and the LoadContext it shares with the property readers holds the place in the
 * file, the root of the current tree and the object whose properties are being set. References are
 * resolved by RunFixups after the walk. BuildTree and SceneBuild do all this between BeginLoading
 * and EndLoading, and on failure they switch off what was built before loading ends.
 */
#include "engine/scene_loader.h"

#include "engine/engine.h"
#include "engine/load_context.h"
#include "base/content_limits.h"

namespace engine {

using nlohmann::json;

namespace {

// One Builder serves a whole copy: made_ counts on through nested templates and, for a scene,
// through all its root objects.
class Builder {
public:
    Builder(Engine& engine, LoadContext& ctx) : engine_(engine), ctx_(ctx) {}

    // Builds one node and returns its object. With a template, the template's tree is built first
    // and the node's own keys are applied over it: values replace the template's, while components
    // and children are added to those already there.
    GameObject* Object(const json& node, GameObject* parent, int depth = 0) {
        // Following a template costs a level just as a child does, so a template that includes
        // itself ends here. The top is depth 0, so depth 64 still builds and 65 fails.
        if (depth > 64) ctx_.Fail("objects nested too deeply");
        if (!node.is_object()) ctx_.Fail("expected an object {\"name\": ...}");
        for (auto& [key, value] : node.items())
            if (!IsObjectKey(key)) ctx_.Fail("unknown key \"" + key + "\" (name, active, rect, position, rotation, scale, template, components, children)");

        GameObject* o = nullptr;
        if (node.contains("template")) {
            Field(node, "template");
            std::string path;
            ReadProperty(node["template"], path, ctx_);
            std::shared_ptr<const json> tree;
            try {
                tree = engine_.resources().LoadTemplate(path);
            } catch (const std::exception& e) {  // a broken template file: a SceneError like any other
                ctx_.Fail(e.what());
            }
            if (!tree) ctx_.Fail("no template \"" + path + "\" in the resources");
            ctx_.Pop();
            // The template's top object becomes this node's object, not a child of it, which is
            // why the same parent is passed on.
            o = Object(*tree, parent, depth + 1);
        } else {
            std::string name = "GameObject";
            if (node.contains("name")) {
                Field(node, "name");
                ReadProperty(node["name"], name, ctx_);
                ctx_.Pop();
            }
            // Templates that copy templates multiply: a few lines of content can ask for millions.
            if (++made_ > platform::limits::kObjectsPerCopy)
                ctx_.Fail("more than " + std::to_string(platform::limits::kObjectsPerCopy) +
                          " objects in one copy (templates within templates multiply)");
            o = parent ? parent->AddChild(name) : engine_.scene().CreateRoot(name);
        }
        // Set before components and children are read, so that if one of them fails the caller can
        // still find and remove the tree. Deeper objects find it set and leave it alone.
        if (!ctx_.root) ctx_.root = o;
        if (node.contains("name") && node.contains("template")) o->SetName(node["name"].get<std::string>());

        Transform& t = o->transform();
        // The rect must come before the position: on a rect transform SetLocalPosition works out
        // the anchored position from the anchors and pivot. A "position" therefore overrides the x
        // and y of the rect's "anchoredPosition".
        if (node.contains("rect")) Rect(node["rect"], t);
        Vec3 v;
        if (Read(node, "position", v)) t.SetLocalPosition(v);
        if (Read(node, "rotation", v)) t.SetLocalEulerAngles(v);
        if (Read(node, "scale", v)) t.SetLocalScale(v);
        bool active = true;
        // Without the key the object keeps the state its template gave it.
        if (Read(node, "active", active)) o->SetActive(active);

        EachOf(node, "components", "expected a list of components", [&](const json& c) { ComponentOf(c, *o); });
        EachOf(node, "children", "expected a list of objects", [&](const json& c) { Object(c, o, depth + 1); });
        return o;
    }

private:
    static bool IsObjectKey(const std::string& k) {
        return k == "name" || k == "active" || k == "rect" || k == "position" || k == "rotation" || k == "scale" ||
               k == "template" || k == "components" || k == "children";
    }

    void Field(const json&, const std::string& key) { ctx_.Push(key); }

    // Each element of an optional list under `key`, with its place in the file.
    template <class F> void EachOf(const json& node, const std::string& key, const char* notAList, F&& each) {
        // A missing key counts as an empty list.
        if (!node.contains(key)) return;
        const json& list = node[key];
        ctx_.Push(key);
        if (!list.is_array()) ctx_.Fail(notAList);
        for (std::size_t i = 0; i < list.size(); ++i) {
            ctx_.Push(std::to_string(i));
            each(list[i]);
            ctx_.Pop();
        }
        ctx_.Pop();
    }

    // Returns false and leaves `out` untouched when the key is missing, so callers can keep a
    // default or the template's value.
    template <class V> bool Read(const json& node, const std::string& key, V& out) {
        if (!node.contains(key)) return false;
        ctx_.Push(key);
        ReadProperty(node[key], out, ctx_);
        ctx_.Pop();
        return true;
    }

    void Rect(const json& r, Transform& t) {
        ctx_.Push("rect");
        if (!r.is_object()) ctx_.Fail("expected {\"anchorMin\", \"anchorMax\", \"pivot\", \"anchoredPosition\", \"sizeDelta\"}");
        t.isRect = true;
        // SetAnchors takes both corners at once, so they start from the current values: a rect
        // that gives only "anchorMax" keeps the "anchorMin" of its template.
        Vec2 min = t.anchorMin(), max = t.anchorMax(), v;
        for (auto& [key, value] : r.items())
            if (key != "anchorMin" && key != "anchorMax" && key != "pivot" && key != "anchoredPosition" && key != "sizeDelta")
                ctx_.Fail("unknown key \"" + key + "\" of a rect");
        Read(r, "anchorMin", min);
        Read(r, "anchorMax", max);
        t.SetAnchors(min, max);
        if (Read(r, "pivot", v)) t.SetPivot(v);
        if (Read(r, "anchoredPosition", v)) t.SetAnchoredPosition(v);
        if (Read(r, "sizeDelta", v)) t.SetSizeDelta(v);
        ctx_.Pop();
    }

    // Adds the component, then sets its properties. nlohmann::json iterates keys sorted by name,
    // not in file order, so a property setter cannot count on the order written in the file.
    void ComponentOf(const json& node, GameObject& o) {
        if (!node.is_object() || !node.contains("type") || !node["type"].is_string())
            ctx_.Fail("expected a component {\"type\": ...}");
        std::string type = node["type"].get<std::string>();
        const ComponentClass* cls = ComponentClass::Find(type);
        // A class that is registered but has no create function cannot be made from a file and is
        // reported like an unknown one.
        if (!cls || !cls->create) ctx_.Fail("unknown component type \"" + type + "\"");
        Component* c = o.AddComponent(*cls);
        // The setters get the owning object through the context; the previous one is put back once
        // the properties are done.
        GameObject* saved = ctx_.object;
        ctx_.object = &o;
        for (auto& [key, value] : node.items()) {
            if (key == "type") continue;
            ctx_.Push(key);
            if (key == "enabled") {
                bool on = true;
                ReadProperty(value, on, ctx_);
                c->SetEnabled(on);
            } else if (const PropertySetter* set = cls->FindProperty(key)) {
                (*set)(*c, value, ctx_);
            } else {
                ctx_.Fail("component " + type + " has no property \"" + key + "\"");
            }
            ctx_.Pop();
        }
        ctx_.object = saved;
    }

    Engine& engine_;
    std::size_t made_ = 0;
    LoadContext& ctx_;
};

// Builds inside one loading pass: nothing wakes until the whole tree and its references exist.
template <class F> void Loading(Engine& engine, F&& build) {
    Scene& scene = engine.scene();
    scene.BeginLoading();
    try {
        build();
    } catch (...) {
        // Loading is counted, so each BeginLoading needs its EndLoading on the failing path too;
        // otherwise later components would go on waiting to be woken.
        scene.EndLoading();
        throw;
    }
    scene.EndLoading();
}

}  // namespace

GameObject* BuildTree(Engine& engine, const json& object, GameObject* parent, const std::string& file) {
    LoadContext ctx(engine, file);
    GameObject* top = nullptr;
    Loading(engine, [&] {
        try {
            Builder b(engine, ctx);
            top = b.Object(object, parent);
            // A path may point to an object further down the file, so references are resolved only
            // when the whole tree stands.
            ctx.RunFixups();
        } catch (...) {
            if (ctx.root) {
                // Destroy removes the tree only at the end of the frame, and this handler runs
                // before Loading calls EndLoading. The tree must be inactive by then.
                engine.scene().Destroy(ctx.root);
                ctx.root->SetActive(false);  // nothing of a broken tree wakes
            }
            throw;
        }
    });
    return top;
}

SceneBuild::SceneBuild(Engine& engine, const json& scene, const std::string& file) : engine_(engine) {
    LoadContext ctx(engine, file);
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        ctx.Fail("expected {\"objects\": [...]}");
    // From here the loading pass stays open after a successful constructor, until Wake or the
    // destructor ends it. The format check above throws before the pass is opened, so it has
    // nothing to undo.
    engine.scene().BeginLoading();
    try {
        Builder b(engine, ctx);
        ctx.Push("objects");
        const json& list = scene["objects"];
        for (std::size_t i = 0; i < list.size(); ++i) {
            ctx.Push(std::to_string(i));
            // Each root object is a tree of its own, so the context must not keep the previous
            // one's root.
            ctx.root = nullptr;
            built_.push_back(b.Object(list[i], nullptr));
            ctx.Pop();
        }
        ctx.Pop();
        // All objects are in built_ now; clearing the root keeps a failing fixup from adding the
        // last one a second time below.
        ctx.root = nullptr;
        ctx.RunFixups();
    } catch (...) {
        // The object that failed partway was never returned by Object, so the context's root is
        // the way to reach it.
        if (ctx.root) built_.push_back(ctx.root);
        // C++ runs no destructor for an object whose constructor throws, so the undo has to happen
        // here.
        Undo();
        throw;
    }
}

SceneBuild::~SceneBuild() {
    if (!woken_) Undo();
}

void SceneBuild::Wake() {
    if (woken_) return;
    // Set before EndLoading: should that throw, the destructor will not undo and end the loading
    // pass a second time.
    woken_ = true;
    engine_.scene().EndLoading();
}

// Nothing of a scene left unfinished wakes: its objects go, switched off.
void SceneBuild::Undo() {
    // Marks the pass as ended, so neither a later Wake nor the destructor ends it again.
    woken_ = true;
    for (GameObject* o : built_) {
        engine_.scene().Destroy(o);
        o->SetActive(false);
    }
    built_.clear();
    engine_.scene().EndLoading();
}

// The temporary lives to the end of the statement; once woken, its destructor does nothing.
void BuildScene(Engine& engine, const json& scene, const std::string& file) { SceneBuild(engine, scene, file).Wake(); }

}  // namespace engine

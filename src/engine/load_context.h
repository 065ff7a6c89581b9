#pragma once
// What a property reader knows while a scene or template file is read: the file, the place in
// it, the object being built, and the references to resolve once the whole tree exists.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

// A broken scene or template file; the message names the file and the place in it.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LoadContext {
public:
    LoadContext(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}

    Engine& engine() const { return engine_; }
    const std::string& file() const { return file_; }
    // The JSON pointer of what is being read ("/objects/0/components/1/color").
    std::string where() const;
    void Push(const std::string& key) { path_.push_back(key); }
    void Pop() { path_.pop_back(); }

    GameObject* object = nullptr;  // the object whose component is being read
    GameObject* root = nullptr;    // the root of the tree being built (a template's top object)

    [[noreturn]] void Fail(const std::string& message) const;
    // Resolves later, when every object of the file exists.
    void Defer(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
    void RunFixups();

    // An object by reference path: "a/b" below the current object, "/A/b" from the scene root,
    // "~/a/b" from the root of the tree being built.
    GameObject* Resolve(const std::string& path) const;

private:
    Engine& engine_;
    std::string file_;
    std::vector<std::string> path_;
    std::vector<std::function<void()>> fixups_;
};

}  // namespace engine

#pragma once
// How the game reaches the application's Java side: class and object handles, static fields and
// methods, calls by method name, and by-name messages sent back from Java to a scene object.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// An opaque handle of a Java class or object; empty means "no such thing".
class JavaRef {
public:
    JavaRef() = default;
    explicit JavaRef(std::shared_ptr<void> ref) : ref_(std::move(ref)) {}
    explicit operator bool() const { return ref_ != nullptr; }
    void* get() const { return ref_.get(); }
    template <class T> T* as() const { return static_cast<T*>(ref_.get()); }

private:
    std::shared_ptr<void> ref_;
};

using JavaArg = std::variant<std::string, std::int32_t>;
using JavaArgs = std::vector<JavaArg>;

// A message from Java: call method `method` on the scene object named `objectName`.
struct JavaMessage {
    std::string objectName;
    std::string method;
    std::string argument;
};

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual JavaRef FindClass(const std::string& className) = 0;
    virtual JavaRef GetStaticObjectField(const JavaRef& cls, const std::string& field) = 0;
    virtual JavaRef CallStaticObjectMethod(const JavaRef& cls, const std::string& method, const JavaArgs& args) = 0;
    virtual void CallVoidMethod(const JavaRef& obj, const std::string& method, const JavaArgs& args) = 0;

    // Messages that Java has sent since the last call, in order. Called by the engine once a frame
    // on the main thread, which then delivers them by name.
    virtual std::vector<JavaMessage> TakeMessages() = 0;
};

}  // namespace platform

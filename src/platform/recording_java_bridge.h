/*
 * Passes each bridge call on to another bridge and notes method calls on the way. The two Call
 * methods record before forwarding, so a call made from inside another is listed after it. Class
 * lookups, static field reads and TakeMessages are forwarded without a record.
 */
#pragma once
// Wraps a Java bridge and records every call through it, static methods included, as the
// method name followed by its arguments as strings (the script driver's `javaCalls`).
#include <memory>
#include <vector>

#include "platform/java_bridge.h"

namespace platform {

class RecordingJavaBridge : public JavaBridge {
public:
    explicit RecordingJavaBridge(JavaBridge& inner) : inner_(inner) {}

    JavaRef FindClass(const std::string& className) override { return inner_.FindClass(className); }
    JavaRef GetStaticObjectField(const JavaRef& cls, const std::string& field) override {
        return inner_.GetStaticObjectField(cls, field);
    }
    JavaRef CallStaticObjectMethod(const JavaRef& cls, const std::string& method, const JavaArgs& args) override {
        Record(method, args);
        return inner_.CallStaticObjectMethod(cls, method, args);
    }
    void CallVoidMethod(const JavaRef& obj, const std::string& method, const JavaArgs& args) override {
        Record(method, args);
        inner_.CallVoidMethod(obj, method, args);
    }
    std::vector<JavaMessage> TakeMessages() override { return inner_.TakeMessages(); }

    // Hands over the calls so far and leaves the list empty, so the next take starts afresh.
    std::vector<std::vector<std::string>> TakeCalls() { return std::exchange(calls_, {}); }

private:
    void Record(const std::string& method, const JavaArgs& args) {
        std::vector<std::string> call{method};
        // An argument that is not a string is read as a 32-bit integer: "show" with "a" and 5
        // becomes {"show", "a", "5"}.
        for (auto& a : args)
            call.push_back(std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : std::to_string(std::get<std::int32_t>(a)));
        // Past 10000 untaken calls, new ones are still forwarded but no longer listed.
        if (calls_.size() < 10000) calls_.push_back(std::move(call));
    }

    JavaBridge& inner_;
    std::vector<std::vector<std::string>> calls_;
};

}  // namespace platform

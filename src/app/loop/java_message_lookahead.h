#pragma once
// The Java side's bridge with a look ahead at its messages: the desktop loop must not wait idle
// while a reply from Java is waiting for the next frame. Messages looked at are kept and handed
// to the engine with any newer ones, in order, in the same frame they would have reached it.
#include <utility>
#include <vector>

#include "platform/java_bridge.h"

namespace app {

class JavaMessageLookahead : public platform::JavaBridge {
public:
    explicit JavaMessageLookahead(platform::JavaBridge& inner) : inner_(inner) {}

    platform::JavaRef FindClass(const std::string& className) override { return inner_.FindClass(className); }
    platform::JavaRef GetStaticObjectField(const platform::JavaRef& cls, const std::string& field) override {
        return inner_.GetStaticObjectField(cls, field);
    }
    platform::JavaRef CallStaticObjectMethod(const platform::JavaRef& cls, const std::string& method,
                                             const platform::JavaArgs& args) override {
        return inner_.CallStaticObjectMethod(cls, method, args);
    }
    void CallVoidMethod(const platform::JavaRef& obj, const std::string& method, const platform::JavaArgs& args) override {
        inner_.CallVoidMethod(obj, method, args);
    }

    std::vector<platform::JavaMessage> TakeMessages() override {
        Gather();
        return std::exchange(held_, {});
    }
    // A failing look counts as a message: the next frame takes it again and reports the error.
    bool HasMessages() {
        try {
            Gather();
        } catch (...) {
            return true;
        }
        return !held_.empty();
    }

private:
    void Gather() {
        for (auto& m : inner_.TakeMessages()) held_.push_back(std::move(m));
    }

    platform::JavaBridge& inner_;
    std::vector<platform::JavaMessage> held_;
};

}  // namespace app

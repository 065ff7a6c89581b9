/*
 * Drives the lookahead against a bridge double whose outbox can be read just once, because reading
 * empties it. Asking whether messages exist must therefore keep what it fetched, and the next take
 * must hand that over ahead of anything newer. A bridge that throws is the second case: the look
 * answers true and the take lets the exception out.
 */
#include "app/loop/java_message_lookahead.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The far side: messages it was told to send, or a failure.
class Sender : public platform::JavaBridge {
public:
    std::vector<platform::JavaMessage> outbox;
    bool fail = false;
    platform::JavaRef FindClass(const std::string&) override { return {}; }
    platform::JavaRef GetStaticObjectField(const platform::JavaRef&, const std::string&) override { return {}; }
    platform::JavaRef CallStaticObjectMethod(const platform::JavaRef&, const std::string&, const platform::JavaArgs&) override {
        return {};
    }
    void CallVoidMethod(const platform::JavaRef&, const std::string&, const platform::JavaArgs&) override {}
    // The exchange leaves the outbox empty, so a message read here and not kept by the caller is
    // lost.
    std::vector<platform::JavaMessage> TakeMessages() override {
        if (fail) throw std::runtime_error("the activity is gone");
        return std::exchange(outbox, {});
    }
};

std::vector<std::string> Methods(const std::vector<platform::JavaMessage>& messages) {
    std::vector<std::string> m;
    for (auto& x : messages) m.push_back(x.objectName + "." + x.method);
    return m;
}

TEST(JavaMessageLookahead, MessagesLookedAtStillReachTheEngineInOrderWithNewerOnes) {
    Sender java;
    app::JavaMessageLookahead lookahead(java);
    EXPECT_FALSE(lookahead.HasMessages());
    java.outbox = {{"AdManager", "OnReward", ""}};
    EXPECT_TRUE(lookahead.HasMessages());
    EXPECT_TRUE(lookahead.HasMessages()) << "looking takes nothing away";
    // This assignment replaces the outbox, so OnReward can come back below only if the look
    // already held it.
    java.outbox = {{"AdManager", "OnClose", ""}};
    EXPECT_EQ(Methods(lookahead.TakeMessages()), (std::vector<std::string>{"AdManager.OnReward", "AdManager.OnClose"}));
    EXPECT_FALSE(lookahead.HasMessages());
}

TEST(JavaMessageLookahead, AFailingLookCountsAsAMessageForTheFrameToReport) {
    Sender java;
    app::JavaMessageLookahead lookahead(java);
    java.fail = true;
    EXPECT_TRUE(lookahead.HasMessages());
    EXPECT_THROW(lookahead.TakeMessages(), std::runtime_error) << "the engine's frame catches and logs it";
}

}  // namespace

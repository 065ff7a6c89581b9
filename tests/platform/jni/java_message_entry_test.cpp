/*
 * Follows messages from Java code into the bridge's queue, where they wait until TakeMessages
 * hands them over. The tests make Java send from the calling thread, from another thread and from
 * many at once, then take the messages on the test's own thread and check their content, order and
 * number. Comparing whole lists of messages needs the equality and printing helpers defined first.
 */
#include "jni_test_vm.h"

#include <map>
#include <ostream>

using platform::JavaMessage;

namespace platform {  // found by lookup from std::vector's == and gtest's printer

// Compares all three fields, so a message with the right target but another argument does not
// count as equal.
static bool operator==(const JavaMessage& a, const JavaMessage& b) {
    return a.objectName == b.objectName && a.method == b.method && a.argument == b.argument;
}

// Prints a message the way a call would look, as in GdtAd.TestBackCall().
static void PrintTo(const JavaMessage& m, std::ostream* out) {
    *out << m.objectName << "." << m.method << "(" << m.argument << ")";
}

}  // namespace platform

// Two activities send under the names they were given, and their messages share one queue in the
// order of sending.
TEST_F(JniBridgeTest, RewardsFromBothActivitiesComeOutInOrderAndOnce) {
    const platform::JavaRef gdt = GdtActivity();
    // The name passed here comes back as objectName in each reward of this activity.
    bridge.CallVoidMethod(gdt, "InitRward", {std::string("GdtAd")});
    const platform::JavaRef csj = CsjActivity("TtadManager");
    bridge.CallVoidMethod(gdt, "ShowReward", {});    // sent on the calling thread
    bridge.CallVoidMethod(csj, "VRewardVideo", {});  // sent from a Java thread, without an argument
    bridge.CallVoidMethod(gdt, "ShowReward", {});
    const std::vector<JavaMessage> expected = {
        {"GdtAd", "TestBackCall", ""}, {"TtadManager", "TestBackCall", ""}, {"GdtAd", "TestBackCall", ""}};
    // Taken straight after the calls, so even the message from the Java thread must be queued
    // before its call returns.
    EXPECT_EQ(bridge.TakeMessages(), expected);
    // Taking empties the queue, so a reward cannot be paid out twice.
    EXPECT_TRUE(bridge.TakeMessages().empty());
}

// The emoji lies outside the BMP and is a surrogate pair in Java, so it shows whether the text is
// converted as real UTF-8.
TEST_F(JniBridgeTest, MessageTextsKeepTheirCharacters) {
    Static("com.pinpoint.test.Senders", "send", {"广告管理😀", "TestBackCall", "再次按下返回退出!"});
    const std::vector<JavaMessage> expected = {{"广告管理😀", "TestBackCall", "再次按下返回退出!"}};
    EXPECT_EQ(bridge.TakeMessages(), expected);
}

// Threads may be interleaved in any way; only the order within each one is fixed.
TEST_F(JniBridgeTest, MessagesFromManyJavaThreadsAllArriveInEachThreadsOrder) {
    constexpr int kThreads = 8;
    constexpr int kEach = 250;
    Static("com.pinpoint.test.Senders", "fromThreads", {"Stress", kThreads, kEach});
    const std::vector<JavaMessage> messages = bridge.TakeMessages();
    ASSERT_EQ(messages.size(), static_cast<std::size_t>(kThreads * kEach));
    // A thread seen for the first time starts at 0, as the map creates missing entries with that
    // value.
    std::map<int, int> nextOf;  // thread -> the index it must send next
    for (const JavaMessage& m : messages) {
        ASSERT_EQ(m.objectName, "Stress");
        const auto colon = m.argument.find(':');
        const int thread = std::stoi(m.argument.substr(0, colon));
        // The argument is "thread:index". A lost, repeated or swapped message breaks the count of
        // its thread: after "3:0" only "3:1" may follow from thread 3.
        EXPECT_EQ(std::stoi(m.argument.substr(colon + 1)), nextOf[thread]++) << m.argument;
    }
    EXPECT_EQ(nextOf.size(), static_cast<std::size_t>(kThreads));
}

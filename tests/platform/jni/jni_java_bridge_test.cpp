/*
 * Drives the bridge against a real Java VM whose test classes record the calls they receive. A
 * test gets an activity or class handle, calls through the bridge, and reads the record with
 * TakeCalls, which also empties it. Failures must arrive as C++ exceptions that name the Java
 * member, with no Java exception left pending, since most JNI functions may not be called while
 * one is. The last tests cover object lifetime, calls from a foreign thread, and the VM itself.
 */
#include "jni_test_vm.h"

#include "platform/jni/java_vm.h"

#include <functional>
#include <stdexcept>
#include <thread>

using platform::JavaArgs;
using platform::JavaRef;

namespace {

// One call and the exact text the Java side must record for it; strings are recorded in quotes and
// ints without, so the types show as well.
struct CallCase {
    const char* method;
    JavaArgs args;
    const char* recorded;
};

// Runs `call`, which must throw; returns its message. Java must have nothing pending afterwards.
template <class Call>
std::string FailureOf(Call call) {
    try {
        call();
    } catch (const std::runtime_error& e) {
        // Checked inside the handler, right after the failure, before another JNI call could hide
        // what was left behind.
        EXPECT_FALSE(TestEnv()->ExceptionCheck());
        return e.what();
    }
    // Reached only when nothing was thrown. The failure is recorded and the test runs on with an
    // empty message.
    ADD_FAILURE() << "no exception";
    return {};
}

}  // namespace

// The activity is read from a static field. Calling a method on it shows that the handle refers to
// a usable object, not just a non-null one.
TEST_F(JniBridgeTest, StaticFieldOfItsDeclaredTypeGivesTheActivity) {
    const JavaRef activity = GdtActivity();
    ASSERT_TRUE(activity);
    bridge.CallVoidMethod(activity, "makeToast", {std::string("再次按下返回退出!")});
    EXPECT_EQ(TakeCalls(), "makeToast(\"再次按下返回退出!\")");
}

// A field that exists but holds null is no error: the handle is empty and tests as false.
TEST_F(JniBridgeTest, NullStaticFieldGivesAnEmptyHandle) {
    EXPECT_FALSE(bridge.GetStaticObjectField(bridge.FindClass("com.pinpoint.engine.Player"), "noActivity"));
}

// An int field, a field that does not exist and one that is not public all throw. The last is
// reported as not found, like the missing one.
TEST_F(JniBridgeTest, UnusableStaticFieldsThrowNamingTheField) {
    const JavaRef player = bridge.FindClass("com.pinpoint.engine.Player");
    const std::pair<const char*, const char*> cases[] = {
        {"frameCount", "com.pinpoint.engine.Player.frameCount I holds no object"},
        {"missing", "com.pinpoint.engine.Player.missing not found"},
        {"packageActivity", "com.pinpoint.engine.Player.packageActivity not found"},  // not public
    };
    for (const auto& [field, message] : cases) {
        SCOPED_TRACE(field);
        // The message is searched for the expected part, so text around it may differ.
        EXPECT_NE(FailureOf([&] { bridge.GetStaticObjectField(player, field); }).find(message), std::string::npos);
    }
}

// Asking twice with different names must give one and the same Java object.
TEST_F(JniBridgeTest, GetInstanceReturnsTheActivityOfItsOwnClassForTheObjectName) {
    const JavaRef first = CsjActivity("TtadManager");
    const JavaRef again = CsjActivity("Ads");
    ASSERT_TRUE(first);
    // Two handles to one object may hold different reference values, so JNI has to be asked
    // whether they are the same.
    EXPECT_TRUE(TestEnv()->IsSameObject(static_cast<jobject>(first.get()), static_cast<jobject>(again.get())));
    // Both requests reached Java with their own names, so the bridge does not answer the second
    // from a stored result.
    EXPECT_EQ(TakeCalls(), "GetInstance(\"TtadManager\")\nGetInstance(\"Ads\")");
}

// Java picks an overload by the exact parameter types, so a call recorded here was also looked up
// with the right signature.
TEST_F(JniBridgeTest, GdtCallsArriveWithTheirArgumentTypesAndOrder) {
    const std::string toast = "再次按下返回退出!";
    const CallCase cases[] = {
        {"Init", {"1101152570", "7000000000000001", "7000000000000002", "7000000000000003", "7000000000000004"},
         R"(Init("1101152570", "7000000000000001", "7000000000000002", "7000000000000003", "7000000000000004"))"},
        {"InitBanner", {}, "InitBanner()"},
        {"InitRward", {"GdtAd"}, R"(InitRward("GdtAd"))"},
        {"InitNativeFK", {0, 0, 0, 0, 0, 0}, "InitNativeFK(0, 0, 0, 0, 0, 0)"},
        {"ShowNativeFK", {}, "ShowNativeFK()"},
        {"makeToast", {toast}, "makeToast(\"再次按下返回退出!\")"},
    };
    // One activity serves all cases, as a game would keep it.
    const JavaRef activity = GdtActivity();
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.method);
        bridge.CallVoidMethod(activity, c.method, c.args);
        // Read after each call, which empties the record, so a case cannot be satisfied by the
        // line of an earlier one.
        EXPECT_EQ(TakeCalls(), c.recorded);
    }
}

TEST_F(JniBridgeTest, CsjCallsArriveWithTheirArgumentTypesAndOrder) {
    // The last case covers the ends of the int range. The lowest value is written as a subtraction
    // because 2147483648 does not fit an int before the minus sign is applied.
    const CallCase cases[] = {
        {"Init", {"5000001", "0", "900000001", "900000002", "900000003", "0", "0", "900000004", "0", "0"},
         R"(Init("5000001", "0", "900000001", "900000002", "900000003", "0", "0", "900000004", "0", "0"))"},
        {"Init_Banner600_90", {0, 0, 0, 350}, "Init_Banner600_90(0, 0, 0, 350)"},
        {"Init_Banner600_500", {280, 245, 0, 0, 0, 30}, "Init_Banner600_500(280, 245, 0, 0, 0, 30)"},
        {"Init_VRewardVideo", {"TtadManager"}, R"(Init_VRewardVideo("TtadManager"))"},
        {"BannerloadExpressAd_600_500_custom", {}, "BannerloadExpressAd_600_500_custom()"},
        {"Init_Banner600_90", {-2147483647 - 1, 2147483647, -1, 0}, "Init_Banner600_90(-2147483648, 2147483647, -1, 0)"},
    };
    const JavaRef activity = CsjActivity();
    // Getting the activity has itself recorded a GetInstance line, which would otherwise be joined
    // to the first case.
    TakeCalls();
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.method);
        bridge.CallVoidMethod(activity, c.method, c.args);
        EXPECT_EQ(TakeCalls(), c.recorded);
    }
}

// Java reports the code points it received as plain ASCII, so a fault on the way in cannot be
// undone by the same fault on the way back.
TEST_F(JniBridgeTest, StringsReachJavaAsTheirCodePoints) {
    const std::pair<std::string, const char*> cases[] = {
        {"", ""},
        {"再次按下返回退出!", "U+518D U+6B21 U+6309 U+4E0B U+8FD4 U+56DE U+9000 U+51FA U+0021"},
        {"a😀", "U+0061 U+1F600"},                  // outside the BMP: modified UTF-8 would break it
        {std::string("a\0b", 3), "U+0061 U+0000 U+0062"},
    };
    for (const auto& [text, codePoints] : cases) {
        SCOPED_TRACE(codePoints);
        // A NUL inside the text must arrive as U+0000 and not end the string: three code points
        // for "a\0b".
        EXPECT_EQ(bridge.TextOf(Static("com.pinpoint.test.Texts", "codePoints", {text})), codePoints);
    }
    // The opposite direction, with text that begins in Java and includes a surrogate pair.
    EXPECT_EQ(bridge.TextOf(Static("com.pinpoint.test.Texts", "chineseAndEmoji")), "再次😀");
}

// Covers lookups that fail, methods that throw and an empty handle, and at the end makes an
// ordinary call to show that none of them left the bridge unusable.
TEST_F(JniBridgeTest, FailedCallsThrowTheJavaMessageAndLeaveNothingPending) {
    const JavaRef activity = GdtActivity();
    const JavaRef faulty = Static("com.pinpoint.test.Faulty", "Make");
    const JavaRef csj = bridge.FindClass("com.tolvane.csjad.MainActivity");
    const JavaRef faultyClass = bridge.FindClass("com.pinpoint.test.Faulty");
    // Each action is paired with the parts its message must contain. A lookup for a void call
    // names the full descriptor with V, as in makeToast(I)V. A static object call gives no return
    // type, so a missing method is named by its parameters only, while one that is found but
    // returns an int or nothing is named with its real type.
    const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
        {[&] { bridge.CallVoidMethod(activity, "ShowSplash", {}); },
         {"com.pinpoint.test.GdtActivity.ShowSplash()V", "NoSuchMethodError"}},
        {[&] { bridge.CallVoidMethod(activity, "makeToast", {5}); },  // exists, but takes a String
         {"com.pinpoint.test.GdtActivity.makeToast(I)V", "NoSuchMethodError"}},
        {[&] { bridge.CallVoidMethod(activity, "InitNativeFK", {0, 0, 0, 0, 0}); }, {"InitNativeFK(IIIII)V"}},
        {[&] { bridge.CallStaticObjectMethod(csj, "GetInstance", {7}); },
         {"com.tolvane.csjad.MainActivity.GetInstance(I) not found"}},
        {[&] { bridge.CallStaticObjectMethod(csj, "Init", {}); }, {"MainActivity.Init() not found"}},
        {[&] { bridge.CallStaticObjectMethod(faultyClass, "Count", {}); }, {"Faulty.Count()I returns no object"}},
        {[&] { bridge.CallStaticObjectMethod(faultyClass, "Nothing", {}); }, {"Faulty.Nothing()V returns no object"}},
        {[&] { bridge.CallStaticObjectMethod(faultyClass, "Create", {"no activity"}); },
         {"java.lang.IllegalStateException: no activity"}},
        {[&] { bridge.CallVoidMethod(faulty, "Fail", {"ad SDK down"}); },
         {"Faulty.Fail(Ljava/lang/String;)V", "java.lang.IllegalStateException: ad SDK down"}},
        {[&] { bridge.FindClass("com.example.Nothing"); }, {"Java class com.example.Nothing not found", "NoClassDefFoundError"}},
        {[&] { bridge.CallVoidMethod(JavaRef(), "ShowBanner", {}); }, {"empty handle"}},
    };
    for (const auto& [call, parts] : cases) {
        const std::string message = FailureOf(call);
        // Adds the whole message to a failure, as the part alone would not say what came instead.
        SCOPED_TRACE(message);
        for (const std::string& part : parts) EXPECT_NE(message.find(part), std::string::npos) << part;
    }
    bridge.CallVoidMethod(activity, "ShowBanner", {});  // the bridge goes on working
    EXPECT_EQ(TakeCalls(), "ShowBanner()");
}

// The Java side reports whether its object has been collected, which makes the lifetime of the
// handle visible.
TEST_F(JniBridgeTest, HandlesKeepTheirObjectUntilTheLastCopyGoes) {
    JavaRef made = Static("com.pinpoint.test.Tracked", "make");
    JavaRef copy = made;
    // Drops the first handle, so that only the copy can be keeping the object alive.
    made = JavaRef();
    EXPECT_EQ(bridge.TextOf(Static("com.pinpoint.test.Tracked", "afterCollection")), "held");
    copy = JavaRef();
    // With the last copy gone no reference may remain, or the object could not be collected and
    // would leak.
    EXPECT_EQ(bridge.TextOf(Static("com.pinpoint.test.Tracked", "afterCollection")), "collected");
}

// JNI can be used only from threads attached to the VM, and a new std::thread is not, so the
// bridge has to attach it.
TEST_F(JniBridgeTest, ThreadUnknownToJavaIsAttachedForItsCalls) {
    const JavaRef activity = GdtActivity();
    std::string failure;
    std::thread game([&] {
        // An exception that left the thread's function would end the whole process, so its text is
        // carried out in a string.
        try {
            bridge.CallVoidMethod(activity, "makeToast", {std::string("from another thread")});
            // A lookup on this thread as well: the activity is fetched here and not taken from the
            // test's thread.
            bridge.CallVoidMethod(GdtActivity(), "HidBanner", {});
        } catch (const std::exception& e) {
            failure = e.what();
        }
    });
    // After the join the thread is finished, so reading failure and the recorded calls needs no
    // lock.
    game.join();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(TakeCalls(), "makeToast(\"from another thread\")\nHidBanner()");
}

// Calls the entry point by hand, as Java does when it loads the library. The returned version
// tells Java which JNI level is required, and the VM passed in must be the one handed out later.
TEST_F(JniBridgeTest, OnLoadTakesTheApplicationsVm) {
    EXPECT_EQ(JNI_OnLoad(TestJavaVm(), nullptr), JNI_VERSION_1_6);
    EXPECT_EQ(platform::LoadedJavaVm(), TestJavaVm());
}

// The test VM is already running in this process, so creating another must throw a message that
// says so.
TEST_F(JniBridgeTest, SecondVmInTheProcessIsRefused) {
    EXPECT_NE(FailureOf([] { platform::CreateJavaVm("."); }).find("already runs"), std::string::npos);
}

#pragma once
// The one JVM of a test process, created on first use with the Java side's stand-ins on the
// class path. It is handed to engine::JniHelper, and every native method the Java side declares
// is registered with the function of its JNI name in this executable (the JVM only finds
// Java_... functions by itself in libraries it loaded).
#include <jni.h>

#include <functional>
#include <string>
#include <vector>

namespace jni_testing {

class Jvm {
public:
    // The calling thread's environment; creates the VM first when needed. Aborts the test
    // process with a message when no VM can be made.
    static JNIEnv* env();
    static JavaVM* vm();

    // Fails the current test (and clears it) when a Java exception is pending.
    static bool check(JNIEnv* env, const char* what);
};

// The stand-ins' script and call log (com.brakmoor.desktop.StandIn), seen from C++.
struct JavaCall {
    std::string key;
    std::vector<std::string> args;
    std::string thread;
};

class JavaSide {
public:
    // Script and log back to the start; the activity's share state too.
    static void reset();
    static void answer(const std::string& key, const std::vector<std::string>& values);
    static void delay(const std::string& key, long long millis);
    static void fail(const std::string& key, bool fail);
    static void deliver(const std::string& key, const std::string& mode);
    static void joinDeliveries();

    static std::vector<JavaCall> calls();
    static int count(const std::string& key);
    // The arguments of each call of the key, in order.
    static std::vector<std::vector<std::string>> argsOf(const std::string& key);
    static void clearCalls();

    // Calls a native entry point the way Java does (com.brakmoor.desktop.NativeCalls), on this
    // thread or on a new Java thread (waited for); the second gives that thread's name.
    static void callNative(const std::string& name, const std::vector<std::string>& args);
    static std::string callNativeOnThread(const std::string& name, const std::vector<std::string>& args);

    // Runs the task inside the bare Java side: there every class look-up of the native side
    // resolves against classes without the called methods (and no referrer class at all).
    static void runInBareWorld(const std::function<void()>& task);
};

} // namespace jni_testing

#pragma once
// Calls from native code into the Java side. Every call looks its static method up by class
// path, name and signature at the moment of the call; nothing is cached, so a class or method
// that is missing in this build of the Java side simply makes the call fail. A failed call
// gives the caller its failure result (nothing done, "", 0, false) and never leaves a Java
// exception pending.
#include <jni.h>

#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr; // local reference, released by the caller
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    // The VM the library runs in; JNI_OnLoad hands it over, tests that create their own VM too.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The calling thread's environment, attaching the thread when needed (it is detached again
    // when the thread ends). Null without a VM.
    static JNIEnv* getEnv();

    // Looks the static method up. On failure logs, clears the pending Java error and returns
    // false; on success info.classID is a local reference the caller releases.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);

    // Text both ways as real UTF-8 (JNI's own UTF functions speak modified UTF-8, which differs
    // for NUL and characters outside the basic plane). Malformed UTF-8 becomes U+FFFD.
    static std::string jstring2string(JNIEnv* env, jstring text);
    static std::string jstring2string(jstring text);
    // A new local reference, or null when the VM could not make it.
    static jstring string2jstring(JNIEnv* env, const std::string& text);

    // Logs and clears a pending Java exception; true when there was one.
    static bool clearException(JNIEnv* env, const char* className, const char* methodName);

    // Static calls with automatic argument conversion: std::string and const char* become Java
    // strings, bool jboolean, integers jint or jlong by size, floating types jdouble/jfloat.
    // Every local reference made for the call is released before returning.
    template <typename... Args>
    static bool callStaticVoidMethod(const char* className, const char* methodName, const char* signature,
                                     const Args&... args);
    template <typename... Args>
    static int callStaticIntMethod(const char* className, const char* methodName, const char* signature,
                                   const Args&... args);
    template <typename... Args>
    static bool callStaticBooleanMethod(const char* className, const char* methodName, const char* signature,
                                        const Args&... args);
    template <typename... Args>
    static std::string callStaticStringMethod(const char* className, const char* methodName, const char* signature,
                                              const Args&... args);

private:
    // A local frame around one call: every local reference made inside is dropped at the end,
    // which matters on native threads that stay attached for the life of the process.
    class Call {
    public:
        Call(const char* className, const char* methodName, const char* signature);
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;
        bool ok() const { return ok_; }
        JNIEnv* env() const { return info_.env; }
        jclass cls() const { return info_.classID; }
        jmethodID method() const { return info_.methodID; }
        // False (after logging and clearing) when the Java method threw.
        bool finished();

        jstring arg(const std::string& s) { return str(s); }
        jstring arg(const char* s) { return str(s ? std::string(s) : std::string()); }
        jboolean arg(bool b) const { return b ? JNI_TRUE : JNI_FALSE; }
        jdouble arg(double d) const { return d; }
        jdouble arg(float f) const { return f; } // float travels through varargs as double
        template <typename T, typename = std::enable_if_t<std::is_integral<T>::value>>
        std::conditional_t<(sizeof(T) > 4), jlong, jint> arg(T v) const {
            return static_cast<std::conditional_t<(sizeof(T) > 4), jlong, jint>>(v);
        }

    private:
        jstring str(const std::string& s);
        JniMethodInfo info_;
        const char* className_;
        const char* methodName_;
        bool ok_ = false;
        bool framePushed_ = false;
    };
};

template <typename... Args>
bool JniHelper::callStaticVoidMethod(const char* className, const char* methodName, const char* signature,
                                     const Args&... args) {
    Call call(className, methodName, signature);
    if (!call.ok()) return false;
    call.env()->CallStaticVoidMethod(call.cls(), call.method(), call.arg(args)...);
    return call.finished();
}

template <typename... Args>
int JniHelper::callStaticIntMethod(const char* className, const char* methodName, const char* signature,
                                   const Args&... args) {
    Call call(className, methodName, signature);
    if (!call.ok()) return 0;
    jint r = call.env()->CallStaticIntMethod(call.cls(), call.method(), call.arg(args)...);
    return call.finished() ? static_cast<int>(r) : 0;
}

template <typename... Args>
bool JniHelper::callStaticBooleanMethod(const char* className, const char* methodName, const char* signature,
                                        const Args&... args) {
    Call call(className, methodName, signature);
    if (!call.ok()) return false;
    jboolean r = call.env()->CallStaticBooleanMethod(call.cls(), call.method(), call.arg(args)...);
    return call.finished() && r == JNI_TRUE;
}

template <typename... Args>
std::string JniHelper::callStaticStringMethod(const char* className, const char* methodName, const char* signature,
                                              const Args&... args) {
    Call call(className, methodName, signature);
    if (!call.ok()) return std::string();
    jobject r = call.env()->CallStaticObjectMethod(call.cls(), call.method(), call.arg(args)...);
    if (!call.finished()) return std::string();
    return jstring2string(call.env(), static_cast<jstring>(r));
}

} // namespace engine

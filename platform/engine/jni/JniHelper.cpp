/*
 * Connects native threads to the Java VM and wraps the lookups, string conversions and calls made
 * through it. getEnv() supplies the environment, attaching the thread if it must. A Call opens a
 * local frame, resolves its method through getStaticMethodInfo(), converts text arguments with
 * string2jstring() and afterwards lets clearException() log and clear what the Java method threw.
 * The VM pointer is shared by all threads and has to be set first; until then lookups fail and
 * nothing is called.
 */
#include "engine/jni/JniHelper.h"

#include "engine/base/Log.h"

#include <atomic>
#include <mutex>
#include <pthread.h>
#include <vector>

namespace engine {
namespace {

std::atomic<JavaVM*> g_vm{nullptr};

pthread_key_t g_detachKey;
std::once_flag g_detachKeyOnce;

// Runs when a thread that we attached ends; the VM must not keep a dead thread.
void detachOnThreadExit(void* vm) {
    if (vm) static_cast<JavaVM*>(vm)->DetachCurrentThread();
}

void makeDetachKey() { pthread_key_create(&g_detachKey, detachOnThreadExit); }

const char* orEmpty(const char* s) { return s ? s : ""; }

} // namespace

void JniHelper::setJavaVM(JavaVM* vm) { g_vm.store(vm); }

JavaVM* JniHelper::getJavaVM() { return g_vm.load(); }

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (rc == JNI_OK) return env;
    if (rc != JNI_EDETACHED) {
        log("JniHelper: GetEnv failed (%d)", static_cast<int>(rc));
        return nullptr;
    }
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        log("JniHelper: could not attach the thread to the Java VM");
        return nullptr;
    }
    std::call_once(g_detachKeyOnce, makeDetachKey);
    // A non-null value makes the key's destructor run when this thread ends. Threads that were
    // already attached returned above without setting it, so they are not detached here.
    pthread_setspecific(g_detachKey, vm);
    return env;
}

bool JniHelper::clearException(JNIEnv* env, const char* className, const char* methodName) {
    if (!env || !env->ExceptionCheck()) return false;
    jthrowable error = env->ExceptionOccurred();
    // FindClass and the calls below may not run while an exception is pending, so it is cleared
    // first.
    env->ExceptionClear();
    std::string what;
    if (error) {
        // Describe it through Throwable.toString, guarding against a second failure.
        jclass throwable = env->FindClass("java/lang/Throwable");
        jmethodID toString = throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
        if (toString) {
            auto text = static_cast<jstring>(env->CallObjectMethod(error, toString));
            if (env->ExceptionCheck()) {
                env->ExceptionClear();
            } else {
                // This cannot loop: jstring2string() clears its own exceptions without coming back
                // here.
                what = jstring2string(env, text);
            }
            if (text) env->DeleteLocalRef(text);
        } else if (env->ExceptionCheck()) {
            env->ExceptionClear();
        }
        if (throwable) env->DeleteLocalRef(throwable);
        env->DeleteLocalRef(error);
    }
    log("JniHelper: Java error in %s.%s: %s", orEmpty(className), orEmpty(methodName), what.c_str());
    return true;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    // Every failure leaves info empty, with no stale env or class from an earlier lookup.
    info = JniMethodInfo();
    if (!className || !methodName || !signature) return false;
    JNIEnv* env = getEnv();
    if (!env) return false;
    jclass cls = env->FindClass(className);
    if (!cls || env->ExceptionCheck()) {
        env->ExceptionClear();
        log("JniHelper: class %s not found", className);
        if (cls) env->DeleteLocalRef(cls);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    if (!method || env->ExceptionCheck()) {
        env->ExceptionClear();
        log("JniHelper: static method %s.%s%s not found", className, methodName, signature);
        env->DeleteLocalRef(cls);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = method;
    return true;
}

std::string JniHelper::jstring2string(jstring text) { return jstring2string(getEnv(), text); }

// Asks Java for getBytes("UTF-8") and copies the array, so "é" arrives as two bytes. An empty
// result can mean a null reference, an empty string or a failed conversion.
std::string JniHelper::jstring2string(JNIEnv* env, jstring text) {
    if (!env || !text) return std::string();
    std::string out;
    if (env->PushLocalFrame(8) != JNI_OK) {
        env->ExceptionClear();
        return out;
    }
    // Each step runs only if the one before it gave a value, so the single exception check below
    // covers the whole chain.
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID getBytes = stringClass ? env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B") : nullptr;
    jstring charset = getBytes ? env->NewStringUTF("UTF-8") : nullptr;
    auto bytes = charset ? static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset)) : nullptr;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        log("JniHelper: could not read a Java string");
    } else if (bytes) {
        jsize n = env->GetArrayLength(bytes);
        if (n > 0) {
            out.resize(static_cast<size_t>(n));
            env->GetByteArrayRegion(bytes, 0, n, reinterpret_cast<jbyte*>(&out[0]));
        }
    }
    env->PopLocalFrame(nullptr);
    return out;
}

jstring JniHelper::string2jstring(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    if (env->PushLocalFrame(8) != JNI_OK) {
        env->ExceptionClear();
        return nullptr;
    }
    jobject result = nullptr;
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID ctor = stringClass ? env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V") : nullptr;
    jstring charset = ctor ? env->NewStringUTF("UTF-8") : nullptr;
    auto n = static_cast<jsize>(text.size());
    jbyteArray bytes = charset ? env->NewByteArray(n) : nullptr;
    if (bytes) {
        if (n > 0) env->SetByteArrayRegion(bytes, 0, n, reinterpret_cast<const jbyte*>(text.data()));
        result = env->NewObject(stringClass, ctor, bytes, charset);
    }
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        log("JniHelper: could not make a Java string");
        result = nullptr;
    }
    // Popping the frame drops the helper references and returns a fresh local reference to result
    // in the caller's frame; a null result stays null.
    return static_cast<jstring>(env->PopLocalFrame(result));
}

// Keeps the name pointers without copying the text, so both strings must outlive the Call.
JniHelper::Call::Call(const char* className, const char* methodName, const char* signature)
    : className_(className), methodName_(methodName) {
    JNIEnv* env = getEnv();
    if (!env) return;
    if (env->PushLocalFrame(16) != JNI_OK) {
        env->ExceptionClear();
        return;
    }
    framePushed_ = true;
    info_.env = env;
    // A separate struct, because getStaticMethodInfo() resets the one it gets: on a failed lookup
    // info_.env would become null, and the destructor still needs it to pop the frame.
    JniMethodInfo found;
    ok_ = getStaticMethodInfo(found, className, methodName, signature);
    if (ok_) info_ = found;
}

JniHelper::Call::~Call() {
    // Also releases the class reference and the argument strings made during the call.
    if (framePushed_) info_.env->PopLocalFrame(nullptr);
}

bool JniHelper::Call::finished() { return !clearException(info_.env, className_, methodName_); }

jstring JniHelper::Call::str(const std::string& s) { return string2jstring(info_.env, s); }

} // namespace engine

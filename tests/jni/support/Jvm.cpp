#include "Jvm.h"

#include "engine/jni/JniHelper.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>

namespace jni_testing {
namespace {

// Filled by JNI_CreateJavaVM in createVm. Jvm::vm() goes through env() before reading it, so
// callers do not see the null.
JavaVM* g_vm = nullptr;
std::once_flag g_once;

// Ends the whole process, not just the current test: it is used where later tests would have no
// working Java side either.
void die(const char* why) {
    std::fprintf(stderr, "jni tests: %s\n", why);
    std::abort();
}

// JNINativeMethod takes non-const pointers, hence the casts. The struct only points at the
// strings, so they must outlive the RegisterNatives call that uses it.
JNINativeMethod native(const char* name, const char* signature, void* fn) {
    return JNINativeMethod{const_cast<char*>(name), const_cast<char*>(signature), fn};
}

// JNI's name mangling of one part of an entry point's name.
std::string mangle(const std::string& text) {
    // For example "com/a_b/C" gives "com_a_1b_C", and the argument list "Ljava/lang/String;[I"
    // gives "Ljava_lang_String_2_3I". The digit escapes keep a real underscore apart from a
    // package separator.
    std::string out;
    char buf[8];
    // Unsigned, because std::isalnum is undefined for negative values other than EOF.
    for (unsigned char c : text) {
        if (std::isalnum(c)) {
            out += static_cast<char>(c);
        } else if (c == '/') {
            out += '_';
        } else if (c == '_') {
            out += "_1";
        } else if (c == ';') {
            out += "_2";
        } else if (c == '[') {
            out += "_3";
        } else {
            // '$' (0x24), as in a nested class name, becomes "_00024": six characters and the
            // terminator, which fit in buf.
            std::snprintf(buf, sizeof buf, "_0%04x", c);
            out += buf;
        }
    }
    return out;
}

// The JVM finds Java_... functions by itself only in libraries it loaded. The core is linked
// into this executable, so every native method the Java side declares is looked up here by its
// JNI name and registered; one that has no function yet is reported and left out.
void registerNatives(JNIEnv* env) {
    jclass lister = env->FindClass("com/brakmoor/testing/NativeMethods");
    jmethodID declared = lister ? env->GetStaticMethodID(lister, "declared", "(Ljava/lang/String;)[Ljava/lang/String;")
                                : nullptr;
    if (!declared) die("NativeMethods missing");
    jstring jar = engine::JniHelper::string2jstring(env, BRAKMOOR_JAVA_JAR);
    auto list = static_cast<jobjectArray>(env->CallStaticObjectMethod(lister, declared, jar));
    if (env->ExceptionCheck() || !list) {
        env->ExceptionDescribe();
        die("cannot list the native methods of the Java side");
    }
    // A null path opens the running program itself, so dlsym can find the functions it exports.
    void* self = dlopen(nullptr, RTLD_NOW);
    jsize n = env->GetArrayLength(list);
    for (jsize i = 0; i < n; ++i) {
        auto item = static_cast<jstring>(env->GetObjectArrayElement(list, i));
        std::string line = engine::JniHelper::jstring2string(env, item);
        // Released before the look-up below, so the early continue leaves no reference behind and
        // a long list does not pile them up.
        env->DeleteLocalRef(item);
        // Each line is "class name signature" with single spaces. In "com/a/B tick (IJ)V", s1 is 7
        // and s2 is 12, which gives "com/a/B", "tick" and "(IJ)V".
        size_t s1 = line.find(' '), s2 = line.find(' ', s1 + 1);
        std::string cls = line.substr(0, s1), name = line.substr(s1 + 1, s2 - s1 - 1), sig = line.substr(s2 + 1);
        std::string shortName = "Java_" + mangle(cls) + "_" + mangle(name);
        // The text between the parentheses: "(IJ)V" gives "IJ", so the long name tried first is
        // Java_com_a_B_tick__IJ. The return type is not part of a JNI name.
        std::string args = sig.substr(1, sig.find(')') - 1);
        // The long name belongs to one overload, so it wins over the short name, which would match
        // any overload of the method.
        void* fn = dlsym(self, (shortName + "__" + mangle(args)).c_str());
        if (!fn) fn = dlsym(self, shortName.c_str());
        if (!fn) {
            std::fprintf(stderr, "jni tests: no native function %s yet\n", shortName.c_str());
            continue;
        }
        jclass c = env->FindClass(cls.c_str());
        const JNINativeMethod method = native(name.c_str(), sig.c_str(), fn);
        if (!c || env->RegisterNatives(c, &method, 1) != JNI_OK) {
            env->ExceptionDescribe();
            die(("RegisterNatives failed for " + shortName).c_str());
        }
        env->DeleteLocalRef(c);
    }
    env->DeleteLocalRef(list);
    env->DeleteLocalRef(jar);
    env->DeleteLocalRef(lister);
}

// Runs inside call_once, so nothing called from here may use Jvm::env(): entering the same flag
// again would deadlock. That is why registerNatives is handed its env.
void createVm() {
    // options[0] points into this string, so it must stay alive until JNI_CreateJavaVM returns.
    std::string classPath = std::string("-Djava.class.path=") + BRAKMOOR_JAVA_JAR + ":" + BRAKMOOR_JAVA_TESTING_JAR;
    JavaVMOption options[4];
    options[0].optionString = const_cast<char*>(classPath.c_str());
    // The JVM leaves the test process's signals alone.
    options[1].optionString = const_cast<char*>("-Xrs");
    options[2].optionString = const_cast<char*>("-Djava.awt.headless=true");
    // Every JNI call of the process is checked: a pending exception left behind, a wrong
    // reference or a local-reference overflow shows at once.
    options[3].optionString = const_cast<char*>("-Xcheck:jni");
    JavaVMInitArgs args;
    args.version = JNI_VERSION_1_8;
    args.nOptions = 4;
    args.options = options;
    // An option the JVM does not know makes creation fail instead of being dropped silently.
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) die("JNI_CreateJavaVM failed");
    registerNatives(env);
    engine::JniHelper::setJavaVM(g_vm);
}

// Returns a local reference that the caller must delete.
jclass standIn(JNIEnv* env) {
    jclass c = env->FindClass("com/brakmoor/desktop/StandIn");
    if (!c) die("StandIn missing");
    return c;
}

// The array is a local reference owned by the caller. An empty vector gives an array of length 0,
// not null. The array keeps its own reference to each element, so the local one can go at once.
jobjectArray toJava(JNIEnv* env, const std::vector<std::string>& values) {
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(values.size()), stringClass, nullptr);
    for (size_t i = 0; i < values.size(); ++i) {
        jstring s = engine::JniHelper::string2jstring(env, values[i]);
        env->SetObjectArrayElement(array, static_cast<jsize>(i), s);
        env->DeleteLocalRef(s);
    }
    env->DeleteLocalRef(stringClass);
    return array;
}

// Takes over the local reference s and deletes it, so callers can pass the result of a JNI call
// straight in.
std::string str(JNIEnv* env, jobject s) {
    std::string out = engine::JniHelper::jstring2string(env, static_cast<jstring>(s));
    if (s) env->DeleteLocalRef(s);
    return out;
}

// Calls a static void method of StandIn. The variadic arguments are not checked against sig, so
// each must already have the JNI type that sig names: a jlong for J, for example.
void staticVoid(const char* method, const char* sig, ...) {
    JNIEnv* env = Jvm::env();
    jclass c = standIn(env);
    jmethodID m = env->GetStaticMethodID(c, method, sig);
    if (!m) die(method);
    va_list ap;
    va_start(ap, sig);
    env->CallStaticVoidMethodV(c, m, ap);
    va_end(ap);
    Jvm::check(env, method);
    env->DeleteLocalRef(c);
}

// Trampoline.run(long): runs the task of that id.
std::vector<std::function<void()>>* g_bareTasks = nullptr;

// The id is an index into g_bareTasks. Tasks are only ever appended, so an id keeps pointing at
// its own task.
void JNICALL trampolineRun(JNIEnv*, jclass, jlong id) { (*g_bareTasks)[static_cast<size_t>(id)](); }

} // namespace

// Threads arriving during the first call wait in call_once until the VM is complete, then each
// asks JniHelper for its own environment.
JNIEnv* Jvm::env() {
    std::call_once(g_once, createVm);
    JNIEnv* env = engine::JniHelper::getEnv();
    if (!env) die("no JNIEnv");
    return env;
}

JavaVM* Jvm::vm() {
    env();
    return g_vm;
}

// Clearing matters because most JNI calls are not allowed while an exception is pending. The
// failure is non-fatal and the test runs on, so a caller that needs the Java result must look at
// the return value: false means there is none.
bool Jvm::check(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return true;
    env->ExceptionDescribe();
    env->ExceptionClear();
    ADD_FAILURE() << "Java exception in " << what;
    return false;
}

void JavaSide::reset() {
    staticVoid("reset", "()V");
    JNIEnv* env = Jvm::env();
    // The activity is a class of its own, which staticVoid cannot reach since it only calls
    // StandIn.
    jclass activity = env->FindClass("com/talvik/brakmoor/Brakmoor");
    jmethodID m = env->GetStaticMethodID(activity, "resetState", "()V");
    env->CallStaticVoidMethod(activity, m);
    Jvm::check(env, "Brakmoor.resetState");
    env->DeleteLocalRef(activity);
}

void JavaSide::answer(const std::string& key, const std::vector<std::string>& values) {
    JNIEnv* env = Jvm::env();
    jstring k = engine::JniHelper::string2jstring(env, key);
    jobjectArray v = toJava(env, values);
    staticVoid("answer", "(Ljava/lang/String;[Ljava/lang/String;)V", k, v);
    env->DeleteLocalRef(k);
    env->DeleteLocalRef(v);
}

void JavaSide::delay(const std::string& key, long long millis) {
    JNIEnv* env = Jvm::env();
    jstring k = engine::JniHelper::string2jstring(env, key);
    // The cast gives the variadic argument the exact type that J in the signature calls for.
    staticVoid("delay", "(Ljava/lang/String;J)V", k, static_cast<jlong>(millis));
    env->DeleteLocalRef(k);
}

void JavaSide::fail(const std::string& key, bool fail) {
    JNIEnv* env = Jvm::env();
    jstring k = engine::JniHelper::string2jstring(env, key);
    staticVoid("fail", "(Ljava/lang/String;Z)V", k, fail ? JNI_TRUE : JNI_FALSE);
    env->DeleteLocalRef(k);
}

void JavaSide::deliver(const std::string& key, const std::string& mode) {
    JNIEnv* env = Jvm::env();
    jstring k = engine::JniHelper::string2jstring(env, key);
    jstring m = engine::JniHelper::string2jstring(env, mode);
    staticVoid("deliver", "(Ljava/lang/String;Ljava/lang/String;)V", k, m);
    env->DeleteLocalRef(k);
    env->DeleteLocalRef(m);
}

void JavaSide::joinDeliveries() { staticVoid("joinDeliveries", "()V"); }

void JavaSide::clearCalls() { staticVoid("clearCalls", "()V"); }

// Copies the log into plain C++ values, so the result stays valid whatever Java does next. The
// length is read once, before the loop.
std::vector<JavaCall> JavaSide::calls() {
    JNIEnv* env = Jvm::env();
    jclass c = standIn(env);
    jmethodID countM = env->GetStaticMethodID(c, "callCount", "()I");
    jmethodID keyM = env->GetStaticMethodID(c, "callKey", "(I)Ljava/lang/String;");
    jmethodID argsM = env->GetStaticMethodID(c, "callArgs", "(I)[Ljava/lang/String;");
    jmethodID threadM = env->GetStaticMethodID(c, "callThread", "(I)Ljava/lang/String;");
    std::vector<JavaCall> out;
    jint n = env->CallStaticIntMethod(c, countM);
    // After an exception the returned number means nothing; 0 gives an empty log along with the
    // failed test.
    if (!Jvm::check(env, "StandIn.callCount")) n = 0;
    auto text = [&](jmethodID m, jint i) {
        jobject r = env->CallStaticObjectMethod(c, m, i);
        return Jvm::check(env, "StandIn log") ? str(env, r) : std::string();
    };
    for (jint i = 0; i < n; ++i) {
        JavaCall call;
        call.key = text(keyM, i);
        call.thread = text(threadM, i);
        auto args = static_cast<jobjectArray>(env->CallStaticObjectMethod(c, argsM, i));
        if (!Jvm::check(env, "StandIn.callArgs")) args = nullptr;
        jsize an = args ? env->GetArrayLength(args) : 0;
        // str releases each element, so the number of live references does not grow with the log.
        for (jsize j = 0; j < an; ++j) call.args.push_back(str(env, env->GetObjectArrayElement(args, j)));
        if (args) env->DeleteLocalRef(args);
        out.push_back(call);
    }
    Jvm::check(env, "StandIn log");
    env->DeleteLocalRef(c);
    return out;
}

int JavaSide::count(const std::string& key) {
    int n = 0;
    for (const auto& c : calls())
        if (c.key == key) ++n;
    return n;
}

// For a log of a(1), b(), a(2, 3), the key "a" gives {{1}, {2, 3}}. A matching call without
// arguments adds an empty entry, while a key never called gives an empty result.
std::vector<std::vector<std::string>> JavaSide::argsOf(const std::string& key) {
    std::vector<std::vector<std::string>> out;
    for (const auto& c : calls())
        if (c.key == key) out.push_back(c.args);
    return out;
}

void JavaSide::callNative(const std::string& name, const std::vector<std::string>& args) {
    JNIEnv* env = Jvm::env();
    jclass c = env->FindClass("com/brakmoor/desktop/NativeCalls");
    jmethodID m = env->GetStaticMethodID(c, "call", "(Ljava/lang/String;[Ljava/lang/String;)V");
    jstring n = engine::JniHelper::string2jstring(env, name);
    jobjectArray a = toJava(env, args);
    env->CallStaticVoidMethod(c, m, n, a);
    Jvm::check(env, name.c_str());
    env->DeleteLocalRef(a);
    env->DeleteLocalRef(n);
    env->DeleteLocalRef(c);
}

std::string JavaSide::callNativeOnThread(const std::string& name, const std::vector<std::string>& args) {
    JNIEnv* env = Jvm::env();
    jclass c = env->FindClass("com/brakmoor/desktop/NativeCalls");
    jmethodID m = env->GetStaticMethodID(c, "callOnThread",
                                         "(Ljava/lang/String;[Ljava/lang/String;)Ljava/lang/String;");
    jstring n = engine::JniHelper::string2jstring(env, name);
    jobjectArray a = toJava(env, args);
    jobject result = env->CallStaticObjectMethod(c, m, n, a);
    // An exception fails the test and gives an empty name; result is read only after the check.
    std::string thread = Jvm::check(env, name.c_str()) ? str(env, result) : std::string();
    env->DeleteLocalRef(a);
    env->DeleteLocalRef(n);
    env->DeleteLocalRef(c);
    return thread;
}

// The task goes through a Java method because FindClass uses the class loader of the Java method
// that called into native code, here Trampoline's. The call is synchronous, so the task has
// finished on return. The class, method ID and task list are set up once and kept for the process.
void JavaSide::runInBareWorld(const std::function<void()>& task) {
    static jclass trampoline = nullptr;
    static jmethodID run = nullptr;
    static std::vector<std::function<void()>> tasks;
    JNIEnv* env = Jvm::env();
    if (!trampoline) {
        g_bareTasks = &tasks;
        jclass world = env->FindClass("com/brakmoor/testing/BareWorld");
        jmethodID make = env->GetStaticMethodID(world, "trampoline", "(Ljava/lang/String;)Ljava/lang/Class;");
        jstring jar = engine::JniHelper::string2jstring(env, BRAKMOOR_JAVA_BARE_JAR);
        jobject cls = env->CallStaticObjectMethod(world, make, jar);
        if (!Jvm::check(env, "BareWorld.trampoline") || !cls) die("cannot load the bare Java side");
        // A global reference, since the class is used again by later calls; keeping it loaded also
        // keeps the method ID valid.
        trampoline = static_cast<jclass>(env->NewGlobalRef(cls));
        // trampolineRun has no Java_... name to be found by, so it must be registered before the
        // first run.
        const JNINativeMethod run1 = native("run", "(J)V", reinterpret_cast<void*>(trampolineRun));
        if (env->RegisterNatives(trampoline, &run1, 1) != JNI_OK) die("Trampoline.run");
        run = env->GetStaticMethodID(trampoline, "run", "(J)V");
        env->DeleteLocalRef(cls);
        env->DeleteLocalRef(jar);
        env->DeleteLocalRef(world);
    }
    tasks.push_back(task);
    // The id is the index just appended: 0 for the first task, 1 for the second.
    env->CallStaticVoidMethod(trampoline, run, static_cast<jlong>(tasks.size() - 1));
    Jvm::check(env, "Trampoline.run");
}

} // namespace jni_testing

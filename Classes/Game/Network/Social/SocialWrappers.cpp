#include "Game/Network/Social/SocialWrappers.h"

#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"

#include <cstdint>
#include <mutex>
#include <set>

using engine::JniHelper;

#define JSTR "Ljava/lang/String;"

// ---- FacebookMgr ---------------------------------------------------------------------------

int FacebookMgr::checkSessionValid() {
    engine::JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kJavaClass, "checkSessionValid", "()I")) return 1;
    info.env->DeleteLocalRef(info.classID);
    return JniHelper::callStaticIntMethod(kJavaClass, "checkSessionValid", "()I");
}

std::string FacebookMgr::getAccessToken() {
    return JniHelper::callStaticStringMethod(kJavaClass, "getAccessToken", "()" JSTR);
}

void FacebookMgr::login() { JniHelper::callStaticVoidMethod(kJavaClass, "login", "()V"); }
void FacebookMgr::logOut() { JniHelper::callStaticVoidMethod(kJavaClass, "logOut", "()V"); }
void FacebookMgr::inviteFriend() { JniHelper::callStaticVoidMethod(kJavaClass, "inviteFriend", "()V"); }

void FacebookMgr::getFriend() {
    engine::log("======Facebook Get friend========");
    JniHelper::callStaticVoidMethod(kJavaClass, "getFriend", "()V");
}

void FacebookMgr::processDataUser(const std::string&, const std::string&, const std::string&) {}

void FacebookMgr::processDataFriend(const std::vector<std::string>&, const std::vector<std::string>&,
                                    const std::vector<std::string>&) {}

// ---- SmsMgr --------------------------------------------------------------------------------

void SmsMgr::SendSMS(const char* a, const char* b) {
    JniHelper::callStaticVoidMethod(kJavaClass, "sendSms", "(" JSTR JSTR ")V", a, b);
}

void SmsMgr::CallHttpRequest(const char* url) {
    JniHelper::callStaticVoidMethod(kJavaClass, "callHttpRequest", "(" JSTR ")V", url);
}

// ---- portal session key --------------------------------------------------------------------

namespace {

std::mutex gCallbacksMutex;
std::set<SocialWrapperNS::LumoSessionCallback> gCallbacks;

} // namespace

void SocialWrapperNS::getLumoSessionKey(const char* user, const char* password, LumoSessionCallback callback) {
    if (callback) {
        std::lock_guard<std::mutex> lock(gCallbacksMutex);
        gCallbacks.insert(callback);
    }
    const auto number = static_cast<int64_t>(reinterpret_cast<intptr_t>(callback));
    JniHelper::callStaticVoidMethod(kJavaClass, "getLumoMeSessionKey", "(" JSTR JSTR "J)V", user, password, number);
}

SocialWrapperNS::LumoSessionCallback SocialWrapperNS::callbackOf(long long number) {
    std::lock_guard<std::mutex> lock(gCallbacksMutex);
    for (LumoSessionCallback callback : gCallbacks)
        if (static_cast<long long>(reinterpret_cast<intptr_t>(callback)) == number) return callback;
    return nullptr;
}

void CSocialObject::performGetLumoSessionKey(const char* user, const char* password) {
    SocialWrapperNS::getLumoSessionKey(user, password, &CSocialObject::internalLumoSessionCallback);
}

void CSocialObject::internalLumoSessionCallback(const std::string& text, int code) {
    if (LumoDelegate* delegate = shared()->getLumoDelegate()) delegate->onLumoSessionKey(text, code);
}

// ---- attribution ---------------------------------------------------------------------------

AdjustTrackerEvent::~AdjustTrackerEvent() { setEvent(nullptr); }

void AdjustTrackerEvent::setEvent(jobject javaEvent) {
    JNIEnv* env = JniHelper::getEnv();
    if (!env) return;
    if (event) env->DeleteGlobalRef(event);
    event = javaEvent ? env->NewGlobalRef(javaEvent) : nullptr;
}

bool AdjustTrackerEvent::isValid() const {
    JNIEnv* env = event ? JniHelper::getEnv() : nullptr;
    if (!env) return false;
    jclass cls = env->GetObjectClass(event);
    jmethodID method = cls ? env->GetMethodID(cls, "isValid", "()Z") : nullptr;
    if (cls) env->DeleteLocalRef(cls);
    if (!method) {
        JniHelper::clearException(env, kJavaClass, "isValid");
        return false;
    }
    const jboolean valid = env->CallBooleanMethod(event, method);
    if (JniHelper::clearException(env, kJavaClass, "isValid")) return false;
    return valid == JNI_TRUE;
}

// ---- entry points of the Java side ---------------------------------------------------------

namespace {

std::vector<std::string> texts(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> out;
    if (!array) return out;
    const jsize n = env->GetArrayLength(array);
    for (jsize i = 0; i < n; ++i) {
        auto* item = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        out.push_back(JniHelper::jstring2string(env, item));
        if (item) env->DeleteLocalRef(item);
    }
    return out;
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_orvo_social_FacebookConnector_nativeLoadDataUserDone(JNIEnv* env, jclass, jstring a,
                                                                                     jstring b, jstring c) {
    FacebookMgr::processDataUser(JniHelper::jstring2string(env, a), JniHelper::jstring2string(env, b),
                                 JniHelper::jstring2string(env, c));
}

JNIEXPORT void JNICALL Java_com_orvo_social_FacebookConnector_nativeLoadDataFriendDone(JNIEnv* env, jclass,
                                                                                       jobjectArray a, jobjectArray b,
                                                                                       jobjectArray c) {
    std::vector<std::string> first = texts(env, a), second = texts(env, b), third = texts(env, c);
    if (first.size() != second.size() || first.size() != third.size()) {
        engine::log("FacebookConnector: friend lists of unequal length (%zu, %zu, %zu), dropped", first.size(),
                    second.size(), third.size());
        return;
    }
    FacebookMgr::processDataFriend(first, second, third);
}

JNIEXPORT void JNICALL Java_com_orvo_social_SocialManager_nativeLumoSessionRequestComplete(JNIEnv* env, jclass,
                                                                                           jlong callback, jstring text,
                                                                                           jint code) {
    if (callback == 0) return;
    SocialWrapperNS::LumoSessionCallback fn = SocialWrapperNS::callbackOf(callback);
    if (!fn) {
        engine::log("SocialManager: session key answer for an unknown callback, dropped");
        return;
    }
    fn(JniHelper::jstring2string(env, text), static_cast<int>(code));
}

} // extern "C"

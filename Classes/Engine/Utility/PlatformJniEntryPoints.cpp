/*
 * Native functions that the Java side calls to deliver its answers: tokens, friends, profiles,
 * invitations, purchases and account details. Each copies its Java strings into C++ strings on the
 * calling thread, then posts a task that hands them over on the main thread. Some tasks go through
 * PlatformUtil; the others ask PlatformReceiver and log when it reports that the answer was not
 * taken. Nothing is returned to Java, so a Java caller does not learn the outcome.
 */
#include "Engine/Utility/PlatformJniEntryPoints.h"

#include "Engine/Utility/PlatformReceiver.h"
#include "Engine/Utility/PlatformUtil.h"
#include "engine/base/Director.h"
#include "engine/jni/JniHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

#include <functional>
#include <string>
#include <utility>

using engine::JniHelper;

namespace {

// Every answer reaches the game on the main thread, whichever Java thread delivered it.
void onMainThread(std::function<void()> task) {
    // The work is handed to the scheduler, so tasks must own what they use: the entry point may
    // have returned to Java by the time one runs.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(task));
}

// `taken` is false when no receiver in the game took the answer.
void toGame(bool taken, const char* what) {
    if (!taken) engine::log("PlatformUtil: no receiver yet for %s", what);
}

} // namespace

extern "C" {

// The Java runtime finds these functions by symbol name, built from package, class and method, so
// renaming on one side alone breaks the link. extern "C" keeps the C++ compiler from altering the
// names.
JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_responseAccessToken(JNIEnv* env, jclass, jstring token,
                                                                             jint type) {
    // Converted here rather than in the task, because a JNIEnv belongs to its thread and the
    // jstring reference ends when this call returns.
    std::string t = JniHelper::jstring2string(env, token);
    int kind = static_cast<int>(type);
    onMainThread([t, kind] { PlatformUtil::responseAccessToken(t, kind); });
}

JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_responseGetPontixFriends(JNIEnv* env, jclass,
                                                                                  jstring friends) {
    std::string json = JniHelper::jstring2string(env, friends);
    // The receiver is asked for inside the task, so the one in place when the task runs gets the
    // answer, even if another was there when Java called.
    onMainThread([json] { toGame(PlatformReceiver::get().pontixOnGetFriend(json), "the messenger friends"); });
}

JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_responseGetPontixProfile(JNIEnv* env, jclass,
                                                                                  jstring profile) {
    std::string json = JniHelper::jstring2string(env, profile);
    onMainThread([json] { toGame(PlatformReceiver::get().pontixOnGetProfile(json), "the messenger profile"); });
}

// Carries no data, so there is nothing to convert and the environment goes unused; the call itself
// is the message.
JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_responseFriendPontixNative(JNIEnv*, jclass) {
    onMainThread([] { toGame(PlatformReceiver::get().pontixGetTokenPontixNative(), "the messenger friends road"); });
}

JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_responseGetFacebookFriends(JNIEnv* env, jclass,
                                                                                    jstring friends) {
    std::string json = JniHelper::jstring2string(env, friends);
    // Written on the calling thread before the task is posted, so it shows that Java delivered the
    // answer even if no receiver takes it.
    engine::log("responeGetFacebookFriend");
    onMainThread([json] { toGame(PlatformReceiver::get().facebookOnGetFriend(json), "the Facebook friends"); });
}

// The end of the friends is a separate message without data; the friends themselves come through
// responseGetFacebookFriends.
JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_responseGetFacebookFriendsComplete(JNIEnv*, jclass) {
    onMainThread(
        [] { toGame(PlatformReceiver::get().facebookOnGetFriendComplete(), "the end of the Facebook friends"); });
}

JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_responseGetFacebookFriendsFail(JNIEnv*, jclass) {
    onMainThread([] { toGame(PlatformReceiver::get().facebookOnGetFriendFail(), "the Facebook friends failure"); });
}

JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_sendInviteSuccess(JNIEnv*, jclass) {
    onMainThread([] { toGame(PlatformReceiver::get().facebookSendInviteSuccess(), "the sent invitation"); });
}

JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_sendInviteFail(JNIEnv*, jclass) {
    onMainThread([] { toGame(PlatformReceiver::get().facebookSendInviteFail(), "the failed invitation"); });
}

// Belongs to a different Java class from the other entry points, so its name follows that class's
// package.
JNIEXPORT void JNICALL Java_com_talvik_brakmoor_Brakmoor_onPurchaseSuccess(JNIEnv* env, jclass, jstring purchaseData,
                                                                           jstring signature) {
    engine::log("Java_com_talvik_brakmoor_Brakmoor_onPurchaseSuccess");
    std::string data = JniHelper::jstring2string(env, purchaseData);
    std::string sig = JniHelper::jstring2string(env, signature);
    // Purchase data and signature are captured together and travel in one task, so the receiver
    // gets the matching pair in a single call.
    onMainThread(
        [data, sig] { toGame(PlatformReceiver::get().cityValidateGoogleIap(data, sig), "the store purchase"); });
}

JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_responseGetAccountName(JNIEnv* env, jclass, jstring name) {
    std::string account = JniHelper::jstring2string(env, name);
    // Goes to PlatformUtil without toGame(), so this function logs nothing about whether the name
    // was taken. The referrer below is handled the same way.
    onMainThread([account] { PlatformUtil::responseGetAccountName(account); });
}

JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_responseReferrerDownloadSource(JNIEnv* env, jclass,
                                                                                        jstring referrer) {
    std::string source = JniHelper::jstring2string(env, referrer);
    onMainThread([source] { PlatformUtil::responseReferrerDownloadSource(source); });
}

} // extern "C"

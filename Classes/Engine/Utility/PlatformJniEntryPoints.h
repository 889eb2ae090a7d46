#pragma once
// The native entry points the Java side calls with its asynchronous answers. On a phone those
// arrive on Java threads (the UI thread, store and social callbacks), not on the engine's main
// thread: each entry point copies its Java strings on the calling thread and hands the answer
// to the main thread, where the game sees it during the next frame.
#include <jni.h>

extern "C" {
JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_responseAccessToken(JNIEnv* env, jclass, jstring token,
                                                                             jint type);
JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_responseGetPontixFriends(JNIEnv* env, jclass, jstring friends);
JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_responseGetPontixProfile(JNIEnv* env, jclass, jstring profile);
JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_responseFriendPontixNative(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_responseGetFacebookFriends(JNIEnv* env, jclass,
                                                                                    jstring friends);
JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_responseGetFacebookFriendsComplete(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_responseGetFacebookFriendsFail(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_sendInviteSuccess(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_sendInviteFail(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_com_talvik_brakmoor_Brakmoor_onPurchaseSuccess(JNIEnv* env, jclass, jstring purchaseData,
                                                                           jstring signature);
JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_responseGetAccountName(JNIEnv* env, jclass, jstring name);
JNIEXPORT void JNICALL Java_com_platform_AndroidPlatform_responseReferrerDownloadSource(JNIEnv* env, jclass,
                                                                                        jstring referrer);
}

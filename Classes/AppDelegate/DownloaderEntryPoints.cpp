// The entry points of the Java side's expansion-file check (SampleDownloaderActivity) and the
// start-up questions of the main activity. The Java side may call them from any thread: what
// touches the preload screen is handed to the main thread first.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/LaunchConfig.h"
#include "Game/Screens/PreloadScreen.h"
#include "engine/base/Director.h"
#include "engine/jni/JniHelper.h"
#include "engine/base/Scheduler.h"

#include <jni.h>

#include <functional>
#include <string>

namespace {

// Queues the task and looks the screen up only when it runs on the main thread, so a screen closed
// in between is not touched. Without a preload screen the task is dropped silently. The task
// outlives the JNI call, so it must capture plain values, not the JNIEnv or a jstring.
void onPreloadScreen(std::function<void(PreloadScreen*)> task) {
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([task] {
        if (auto* screen = PreloadScreen::getCurInstance()) task(screen);
    });
}

// Called on the Java side's thread: the lists are read under the preload screen's lock.
jlong downloadSize(size_t index) { return static_cast<jlong>(PreloadScreen::downloadSizeAt(index)); }

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_talvik_Downloader_SampleDownloaderActivity_startLoadGame(JNIEnv*, jclass) {
    onPreloadScreen([](PreloadScreen* screen) { screen->setReady(true); });
}

JNIEXPORT void JNICALL Java_com_talvik_Downloader_SampleDownloaderActivity_setPercent(JNIEnv*, jclass, jint percent) {
    const int value = static_cast<int>(percent);
    // Capped at 99, so a report from Java cannot show a full bar: 42 stays 42, 100 becomes 99.
    // Negative values pass unchanged.
    onPreloadScreen([value](PreloadScreen* screen) { screen->updatePercent(value < 99 ? value : 99); });
}

JNIEXPORT void JNICALL Java_com_talvik_Downloader_SampleDownloaderActivity_setText(JNIEnv* env, jclass, jstring text) {
    // Converted before queueing, because the env and the local reference are valid only on this
    // thread and during this call.
    const std::string value = engine::JniHelper::jstring2string(env, text);
    onPreloadScreen([value](PreloadScreen* screen) { screen->setTextUnderBar(value); });
}

JNIEXPORT jint JNICALL Java_com_talvik_Downloader_SampleDownloaderActivity_needDownload(JNIEnv*, jclass) {
    return PreloadScreen::needDownload() ? 1 : 0;
}

JNIEXPORT jint JNICALL Java_com_talvik_Downloader_SampleDownloaderActivity_mainVer(JNIEnv*, jclass) { return 55; }

JNIEXPORT jint JNICALL Java_com_talvik_Downloader_SampleDownloaderActivity_patchVer(JNIEnv*, jclass) { return 68; }

// Index 0 is the main file's size and index 1 the patch's, so both getters depend on the order of
// PreloadScreen's list.
JNIEXPORT jlong JNICALL Java_com_talvik_Downloader_SampleDownloaderActivity_mainSize(JNIEnv*, jclass) {
    return downloadSize(0);
}

JNIEXPORT jlong JNICALL Java_com_talvik_Downloader_SampleDownloaderActivity_patchSize(JNIEnv*, jclass) {
    return downloadSize(1);
}

JNIEXPORT jint JNICALL Java_com_talvik_brakmoor_Brakmoor_getSourceNative(JNIEnv*, jclass) {
    return PreloadScreen::sourceClient();
}

JNIEXPORT jint JNICALL Java_com_talvik_brakmoor_Brakmoor_addResourceFile(JNIEnv* env, jclass, jstring path) {
    const std::string value = engine::JniHelper::jstring2string(env, path);
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [value] { PlatformUtil::addResource(value); });
    // Returned before the queued addResource has run, so 0 says nothing about whether the file was
    // added.
    return 0;
}

JNIEXPORT jboolean JNICALL Java_com_talvik_brakmoor_Brakmoor_isHighRes(JNIEnv*, jclass) {
    // A ratio of exactly 1 counts as high resolution.
    return ScreenUtils::screenRatio >= 1 ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_talvik_brakmoor_Brakmoor_needLog(JNIEnv*, jclass) {
    return NEED_LOG ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_talvik_brakmoor_Brakmoor_loadConfig(JNIEnv*, jclass) {
    // Queued directly and not through onPreloadScreen, as readConfig is static: it runs even when
    // no preload screen exists. The Java caller gets control back before the config has been read.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([] { PreloadScreen::readConfig(); });
}

} // extern "C"

// The Java side's downloader asks its questions from its own thread while the main thread reads
// the launch configuration and rebuilds the download lists; under the thread sanitizer preset any
// read that is not under the preload screen's lock is reported.
#include "Game/Screens/PreloadScreen.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <atomic>
#include <thread>

extern "C" {
jint Java_com_talvik_Downloader_SampleDownloaderActivity_needDownload(JNIEnv*, jclass);
jlong Java_com_talvik_Downloader_SampleDownloaderActivity_mainSize(JNIEnv*, jclass);
jlong Java_com_talvik_Downloader_SampleDownloaderActivity_patchSize(JNIEnv*, jclass);
jint Java_com_talvik_brakmoor_Brakmoor_getSourceNative(JNIEnv*, jclass);
}

namespace {

class DownloaderGetters : public testing_support::AppFixture {};

TEST_F(DownloaderGetters, AnswerFromAnotherThreadWhileTheMainThreadRewritesWhatTheyRead) {
    std::atomic<bool> stop{false};
    std::atomic<long> asked{0};
    std::thread java([&] {
        // None of these four touches the environment.
        while (!stop.load()) {
            jlong seen = Java_com_talvik_Downloader_SampleDownloaderActivity_needDownload(nullptr, nullptr);
            seen += Java_com_talvik_Downloader_SampleDownloaderActivity_mainSize(nullptr, nullptr);
            seen += Java_com_talvik_Downloader_SampleDownloaderActivity_patchSize(nullptr, nullptr);
            seen += Java_com_talvik_brakmoor_Brakmoor_getSourceNative(nullptr, nullptr);
            asked += seen >= 0 ? 1 : 1;
        }
    });
    for (int i = 0; i < 100; ++i) {
        PreloadScreen::resetStatics();
        PreloadScreen::readConfig();
    }
    while (asked.load() < 10) std::this_thread::yield();
    stop = true;
    java.join();
    EXPECT_GE(asked.load(), 10);
}

} // namespace

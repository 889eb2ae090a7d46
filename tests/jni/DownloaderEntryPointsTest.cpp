// The native callbacks of the Java side's expansion-file check, called from Java threads as on
// a phone: what they hand to the preload screen arrives on the main thread.
#include "support/Jvm.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Utility/AppSettings.h"
#include "Game/LaunchConfig.h"
#include "Game/Screens/PreloadScreen.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <jni.h>

extern "C" {
jint Java_com_talvik_Downloader_SampleDownloaderActivity_needDownload(JNIEnv*, jclass);
jlong Java_com_talvik_Downloader_SampleDownloaderActivity_mainSize(JNIEnv*, jclass);
jlong Java_com_talvik_Downloader_SampleDownloaderActivity_patchSize(JNIEnv*, jclass);
jint Java_com_talvik_Downloader_SampleDownloaderActivity_mainVer(JNIEnv*, jclass);
jint Java_com_talvik_Downloader_SampleDownloaderActivity_patchVer(JNIEnv*, jclass);
}

using jni_testing::JavaSide;
using jni_testing::Jvm;

namespace {

class DownloaderEntryPoints : public testing_support::AppFixture {
protected:
    void SetUp() override {
        Jvm::env();
        JavaSide::reset();
        AppFixture::SetUp();
        // The check lets the information request go out: keep it on the loopback.
        AppSettings::getInstance()->setString(AppSettings::kInfoEndpoint, "http://127.0.0.1:9/info/");
        screen = PreloadScreen::create();
        fr::GuiMgr::shared()->addScreen(screen, 1);
        fr::GuiMgr::shared()->viewScreenById(1, -1, false);
    }
    void TearDown() override {
        AppFixture::TearDown();
        JavaSide::reset();
    }
    PreloadScreen* screen = nullptr;
};

TEST_F(DownloaderEntryPoints, TheCheckReportsFromItsThreadAndTheScreenTakesItOnTheMainThread) {
    JavaSide::deliver("Brakmoor.checkResource", "thread");
    JavaSide::answer("Brakmoor.checkResource.text", {"Checking files"});
    screen->onEnterTransitionDidFinish(); // asks the Java side to check
    JavaSide::joinDeliveries();
    EXPECT_FALSE(screen->isReady()) << "nothing is touched off the main thread";
    step(1.f / 60);
    EXPECT_TRUE(screen->isReady());
    EXPECT_EQ(screen->getTextUnderBar(), "Checking files");
}

TEST_F(DownloaderEntryPoints, PercentIsCappedBelowTheEnd) {
    for (const auto& [given, shown] : std::vector<std::pair<int, int>>{{40, 40}, {99, 99}, {150, 99}}) {
        JavaSide::callNativeOnThread("SampleDownloaderActivity.setPercent", {std::to_string(given)});
        step(1.f / 60);
        EXPECT_EQ(screen->getPercent(), shown) << given;
    }
}

TEST_F(DownloaderEntryPoints, WhoFetchesTheExpansionFiles) {
    const std::string partner = AppSettings::getInstance()->getString(AppSettings::kPartnerRefCode);
    struct Case {
        int store;
        std::string ref;
        int javaSide;
    };
    const Case cases[] = {{13, "", 1}, {14, partner, 1}, {14, "other", 0}, {10, "", 1}, {18, "", 1},
                          {21, "", 1}, {101, "", 1},     {0, "", 0},       {22, "", 0}};
    for (const Case& c : cases) {
        SOURCE_CLIENT = c.store;
        SOURCE_REF = c.ref;
        EXPECT_EQ(Java_com_talvik_Downloader_SampleDownloaderActivity_needDownload(Jvm::env(), nullptr), c.javaSide)
            << c.store << " " << c.ref;
    }
    EXPECT_EQ(Java_com_talvik_Downloader_SampleDownloaderActivity_mainVer(Jvm::env(), nullptr), 55);
    EXPECT_EQ(Java_com_talvik_Downloader_SampleDownloaderActivity_patchVer(Jvm::env(), nullptr), 68);
    // No list of its own: no size to report.
    EXPECT_EQ(Java_com_talvik_Downloader_SampleDownloaderActivity_mainSize(Jvm::env(), nullptr), 0);
    PreloadScreen::downloadSizes = {24474662, 36296699};
    EXPECT_EQ(Java_com_talvik_Downloader_SampleDownloaderActivity_mainSize(Jvm::env(), nullptr), 24474662);
    EXPECT_EQ(Java_com_talvik_Downloader_SampleDownloaderActivity_patchSize(Jvm::env(), nullptr), 36296699);
}

} // namespace

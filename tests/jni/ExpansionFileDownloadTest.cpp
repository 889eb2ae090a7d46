// The expansion files that the preload screen fetches itself for one distribution channel: into
// the Java side's storage folder, each through a temporary file renamed only when whole, with
// the megabyte progress, the retry of a failed file and the restart once all are there.
#include "support/Jvm.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/GameProviders.h"
#include "Game/Network/CustomHttpClient.h"
#include "Game/Screens/PreloadScreen.h"
#include "support/AppFixture.h"
#include "support/ClientProbe.h"
#include "support/MessageBoxProbe.h"
#include "support/LoopbackServer.h"
#include "support/StartupServers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using jni_testing::JavaSide;
using jni_testing::Jvm;
using testing_support::LoopbackServer;
using testing_support::pumpUntil;
using testing_support::shownMessageBox;
using testing_support::tapMessageBoxAccept;

namespace {

const char* kMain = "main.77.com.talvik.brakmoor.obb";
const char* kPatch = "patch.1227.com.talvik.brakmoor.obb";
constexpr long long kMainSize = 24474662;
constexpr long long kPatchSize = 36296699;

class ExpansionFileDownload : public testing_support::AppFixture {
protected:
    void SetUp() override {
        Jvm::env();
        JavaSide::reset();
        AppFixture::SetUp();
        storage = writablePath() + "storage/";
        std::filesystem::create_directories(storage);
        JavaSide::answer("Brakmoor.getExternalStorageDirectory", {storage});
        installGameProviders();
        useOwnResources();
        // The message box, for the retries.
        copySampleResource("tarn_gui/NewProject/pop_up.json");
        copySampleResource("tarn_gui/NewProject/pop_up.plist");
        copySampleResource("tarn_gui/NewProject/pop_up.png");
        copySampleResource("tarn_gui/NewProject/font");
        writeResource("Config.json", R"({"buildType": 1, "clientVersion": "1.0.0", "jsonVersion": "1.0.0",
                                         "storeType": 14, "refCode": "not-the-partner"})");
        ScreenUtils::screenRatio = 1; // the high-resolution pair
    }
    // The server outlives a table's cases (TearDown and SetUp between them): a later case
    // scripts it anew.
    void TearDown() override {
        AppFixture::TearDown();
        JavaSide::reset();
    }

    void serve(const std::string& routes) {
        const std::string scenario = std::string(R"({"files": {"main.77.com.talvik.brakmoor.mw.obb": )") +
                                     std::to_string(kMainSize) + R"(, "patch.1227.com.talvik.brakmoor.obb": )" +
                                     std::to_string(kPatchSize) + R"(}, "routes": )" + routes + "}";
        if (server)
            ASSERT_TRUE(testing_support::rescriptInfo(*server, scenario));
        else
            server = std::make_unique<LoopbackServer>("info_server.py", scenario);
        ASSERT_TRUE(server->started());
        AppSettings::getInstance()->setString(AppSettings::kContentServer,
                                              "http://127.0.0.1:" + std::to_string(server->port()));
    }

    PreloadScreen* showPreload() {
        PreloadScreen* screen = PreloadScreen::create();
        fr::GuiMgr::shared()->addScreen(screen, 1);
        fr::GuiMgr::shared()->viewScreenById(1, -1, false);
        return screen;
    }

    long long sizeOf(const std::string& name) const {
        std::error_code ec;
        auto size = std::filesystem::file_size(storage + name, ec);
        return ec ? -1 : static_cast<long long>(size);
    }

    bool leftovers() const {
        for (const auto& entry : std::filesystem::directory_iterator(storage))
            if (entry.path().filename().string().find(".obb") + 4 != entry.path().filename().string().size())
                return true;
        return false;
    }

    std::string storage;
    std::unique_ptr<LoopbackServer> server;
};

TEST_F(ExpansionFileDownload, BothFilesArriveWholeAndTheApplicationRestarts) {
    serve("{}");
    PreloadScreen* screen = showPreload();
    ASSERT_EQ(PreloadScreen::downloadPaths, (std::vector<std::string>{storage + kMain, storage + kPatch}));
    screen->startDownloadResource();
    ASSERT_TRUE(pumpUntil([] { return JavaSide::count("Brakmoor.doReset") == 1; }, 60));
    EXPECT_EQ(sizeOf(kMain), kMainSize);
    EXPECT_EQ(sizeOf(kPatch), kPatchSize);
    EXPECT_FALSE(leftovers());
    EXPECT_EQ(JavaSide::count("Brakmoor.createResFolder"), 1);
    testing_support::pumpFrames(2);
    EXPECT_EQ(screen->getTextUnderBar(), "57.96 MB / 57.96 MB");
    EXPECT_EQ(screen->getPercent(), 100);

    // After the restart every file is there: nothing is fetched and the atlases come next.
    const int asked = server->countLines("REQ GET /res/");
    PreloadScreen* again = PreloadScreen::create();
    again->startDownloadResource();
    EXPECT_TRUE(again->isReady());
    EXPECT_EQ(server->countLines("REQ GET /res/"), asked);
}

TEST_F(ExpansionFileDownload, AFailedOrShortFileIsNotKeptAndIsFetchedAgainOnRetry) {
    const char* failures[] = {
        R"({"status": 500, "body": "down", "times": 1})",
        R"({"status": 200, "body": "only the first bytes", "times": 1})",
    };
    for (const char* failure : failures) {
        SCOPED_TRACE(failure);
        TearDown();
        SetUp();
        serve(std::string(R"({"/res/patch.1227.com.talvik.brakmoor.obb": )") + failure + "}");
        const int mainAsked = server->countLines("REQ GET /res/main");
        const int patchAsked = server->countLines("REQ GET /res/patch");
        PreloadScreen* screen = showPreload();
        screen->startDownloadResource();
        ASSERT_TRUE(pumpUntil([] { return shownMessageBox().showing; }, 60));
        EXPECT_EQ(shownMessageBox(),
                  testing_support::acceptOnlyBox(localizedText("NOTIFY_TITLE"), localizedText("NOTIFY_RETRY_CONNECT"),
                                                 localizedText("YES")));
        EXPECT_EQ(sizeOf(kMain), kMainSize);
        EXPECT_EQ(sizeOf(kPatch), -1) << "no partial file under the real name";
        EXPECT_FALSE(leftovers());
        EXPECT_EQ(JavaSide::count("Brakmoor.doReset"), 0);
        ASSERT_TRUE(tapMessageBoxAccept());
        ASSERT_TRUE(pumpUntil([] { return JavaSide::count("Brakmoor.doReset") == 1; }, 60));
        EXPECT_EQ(sizeOf(kPatch), kPatchSize);
        EXPECT_EQ(server->countLines("REQ GET /res/main"), mainAsked + 1) << "a file on disk is not fetched again";
        EXPECT_EQ(server->countLines("REQ GET /res/patch"), patchAsked + 2);
    }
}

} // namespace

#include "Game/Screens/DownloadScreen.h"
#include "engine/files/UserDefault.h"

namespace {

TEST_F(ExpansionFileDownload, TheThemePackComesOnlyWhileTheThemeIsSwitchedOn) {
    const std::string storage2 = writablePath() + "storage2/";
    std::filesystem::create_directories(storage2);
    JavaSide::answer("Brakmoor.getExternalStorageDirectory2", {storage2});
    server = std::make_unique<LoopbackServer>("info_server.py", R"({"files": {"theme.obb": 18994507}})");
    ASSERT_TRUE(server->started());
    AppSettings::getInstance()->setString(AppSettings::kContentServer,
                                          "http://127.0.0.1:" + std::to_string(server->port()));
    engine::UserDefault::getInstance()->setBoolForKey("USE_THEME", true);
    // The settings dialog shows the overlay over the screen of the moment.
    PreloadScreen* under = showPreload();
    DownloadScreen* screen = DownloadScreen::getInstance();
    under->addChild(screen, 100);

    PreloadScreen::enableTheme = false; // as every information answer leaves it
    screen->downloadTheme();
    EXPECT_TRUE(DownloadScreen::themePaths.empty());
    EXPECT_EQ(server->countLines("REQ GET /res/"), 0);

    PreloadScreen::enableTheme = true;
    screen->downloadTheme();
    ASSERT_EQ(DownloadScreen::themePaths, std::vector<std::string>{storage2 + "theme.obb"});
    ASSERT_TRUE(pumpUntil([] { return shownMessageBox().showing; }, 60));
    EXPECT_EQ(shownMessageBox(),
              testing_support::acceptOnlyBox(localizedText("NOTIFY_TITLE"), localizedText("RESET_TO_APPLY_THEME"),
                                             localizedText("YES")));
    std::error_code ec;
    EXPECT_EQ(std::filesystem::file_size(storage2 + "theme.obb", ec), 18994507u);
    EXPECT_EQ(screen->getTextUnderBar(), "18.11 MB / 18.11 MB");
    EXPECT_FALSE(screen->isVisible());
    ASSERT_TRUE(tapMessageBoxAccept());
    EXPECT_TRUE(pumpUntil([] { return JavaSide::count("Brakmoor.doReset") == 1; }, 10));
}

} // namespace

// What a test's reset gives back: every static at its start and every instance gone, each put back
// by the step its own code registered.
#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/CDialog.h"
#include "Engine/Utility/CNotification.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/GameFacts.h"
#include "Engine/Utility/LanguageListener.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Engine/GUI/GUIReader.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Payment/PaymentSeaGUI.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/LaunchConfig.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/Network/ServerErrorMessages.h"
#include "Game/ResMgr/CustomSpriteFrameCache.h"
#include "Game/ResMgr/ImageAsyncLoader.h"
#include "Game/ResMgr/ResMgr.h"
#include "Game/Screens/DownloadScreen.h"
#include "Game/Screens/GameScreen.h"
#include "Game/Screens/PreloadScreen.h"
#include "engine/textures/GL.h"
#include "engine/base/MessageBox.h"
#include "engine/base/SystemClock.h"
#include "engine/textures/Texture2D.h"
#include "support/AppFixture.h"

#include <functional>

namespace {

class ProcessResetTest : public testing_support::AppFixture {};

// Remembers that a call came and ignores which language it named. The flag never goes back to
// false by itself, so a check has to clear it before it provokes a language change.
struct ToldListener : LanguageListener {
    void onLanguageChanged(int) override { told = true; }
    bool told = false;
};
// Both objects here are handed to process-wide code by address, so they live at namespace scope. A
// local of the test body would be gone while a registration that outlived the reset could still
// point at it.
GameFacts someFacts;
ToldListener someListener;

// One static, or a few that belong together, with a step that moves it off its start and a
// question that is true only when it is back. The step has to write a value that differs from the
// start: BORDER_SIZE starts at 5, so writing 9 proves something, while writing 5 would pass even
// without a reset.
struct ResetCase {
    const char* name;
    std::function<void()> change;
    std::function<bool()> atStart;
};

TEST_F(ProcessResetTest, EveryStaticIsBackAtItsStart) {
    // A row for a new static needs its true start value, such as -2 for gameState or true for
    // paymentOn. The clock row has no fixed start: it sets 1234 and then asks for more than 1.0e9,
    // which the value just set can't satisfy.
    const ResetCase cases[] = {
        {"Utility::curTime", [] { Utility::curTime = 99; }, [] { return Utility::curTime == 0; }},
        {"Utility::curClientTime", [] { Utility::curClientTime = 99; }, [] { return Utility::curClientTime == 0; }},
        {"BORDER_SIZE", [] { BORDER_SIZE = 9; }, [] { return BORDER_SIZE == 5; }},
        {"ScreenUtils::screenRatio", [] { ScreenUtils::screenRatio = 2; },
         [] { return ScreenUtils::screenRatio == 1; }},
        {"defauleSpriteSize", [] { defauleSpriteSize = engine::Size(3, 4); },
         [] { return defauleSpriteSize.width == 0 && defauleSpriteSize.height == 0; }},
        {"globalLabelBMID", [] { globalLabelBMID = 12; }, [] { return globalLabelBMID == 0; }},
        {"TokenMgr::buildLocalize", [] { TokenMgr::buildLocalize = 1; }, [] { return TokenMgr::buildLocalize == 0; }},
        {"GameDataMgr::gameState", [] { GameDataMgr::gameState = 4; }, [] { return GameDataMgr::gameState == -2; }},
        {"GameDataMgr::uId", [] { GameDataMgr::uId = 1001; }, [] { return GameDataMgr::uId == 0; }},
        {"GameDataMgr::firstLaunchGame", [] { GameDataMgr::firstLaunchGame = false; },
         [] { return GameDataMgr::firstLaunchGame; }},
        {"GameDataMgr::versionServer", [] { GameDataMgr::versionServer = "2"; },
         [] { return GameDataMgr::versionServer.empty(); }},
        {"GameDataMgr::updateUrl", [] { GameDataMgr::updateUrl = "u"; }, [] { return GameDataMgr::updateUrl.empty(); }},
        {"GameDataMgr::writeReplayUrl", [] { GameDataMgr::writeReplayUrl = "w"; },
         [] { return GameDataMgr::writeReplayUrl.empty(); }},
        {"GameDataMgr::newUpdate", [] { GameDataMgr::newUpdate = true; }, [] { return !GameDataMgr::newUpdate; }},
        {"GameDataMgr::isOver", [] { GameDataMgr::isOver = true; }, [] { return !GameDataMgr::isOver; }},
        {"GameDataMgr::paymentOn", [] { GameDataMgr::paymentOn = false; }, [] { return GameDataMgr::paymentOn; }},
        {"BasePopupDialog::clearCache", [] { BasePopupDialog::clearCache = true; },
         [] { return !BasePopupDialog::clearCache; }},
        {"MapMgr::speed", [] { MapMgr::speed = 4; }, [] { return MapMgr::speed == 1; }},
        {"MapMgr::scale", [] { MapMgr::scale = 0.5; }, [] { return MapMgr::scale == 1.0; }},
        {"m_uFrames", [] { m_uFrames = 7; }, [] { return m_uFrames == 0; }},
        {"m_fAccumDt", [] { m_fAccumDt = 0.25f; }, [] { return m_fAccumDt == 0.f; }},
        {"loopCount", [] { loopCount = 3; }, [] { return loopCount == 0; }},
        {"PreloadScreen statics",
         [] {
             // enableTheme starts as true, so the change is to false, the other way round from
             // flags that start cleared. Both values are joined in one check, so either one left
             // behind fails the row.
             PreloadScreen::enableTheme = false;
             PreloadScreen::downloadTotal = 5;
         },
         [] { return PreloadScreen::enableTheme && PreloadScreen::downloadTotal == 0; }},
        {"DownloadScreen statics",
         [] {
             DownloadScreen::themePaths = {"a"};
             DownloadScreen::themeTotal = 5;
         },
         [] { return DownloadScreen::themePaths.empty() && DownloadScreen::themeTotal == 0; }},
        {"PaymentSeaGUI statics",
         [] {
             PaymentSeaGUI::country = 1;
             PaymentSeaGUI::countryCode = "x";
         },
         [] { return PaymentSeaGUI::country == 510 && PaymentSeaGUI::countryCode.empty(); }},
        {"launch configuration",
         [] {
             DEVELOPER_MODE = 0;
             SERVER_IP = "10.0.0.1";
         },
         [] { return DEVELOPER_MODE == 1 && SERVER_IP.empty(); }},
        {"GameFacts provider", [] { GameFacts::install(&someFacts); }, [] { return !GameFacts::isInstalled(); }},
        {"EventConfig rates",
         [] {
             // Each field gets a non-zero value because the check compares all four with 0. A
             // field left out here would pass whether or not the reset reaches it.
             EventConfig::smsRate = 20;
             EventConfig::cardRate = 50;
             EventConfig::cardStart = 1;
             EventConfig::cardEnd = 2;
         },
         [] {
             return EventConfig::smsRate == 0 && EventConfig::cardRate == 0 && EventConfig::cardStart == 0 &&
                    EventConfig::cardEnd == 0;
         }},
        {"LanguageManager listeners", [] { LanguageManager::addListener(&someListener); },
         [] {
             // The list of listeners isn't read directly: the check switches the language and
             // looks whether the listener heard of it. Clearing the flag first keeps a call from
             // before the reset out of the answer.
             someListener.told = false;
             LanguageManager* languages = LanguageManager::getInstance();
             // Takes whichever of the two languages isn't the current one, so the call is a true
             // change. Setting the current language again might tell nobody, which would look the
             // same as an empty list.
             languages->setLanguage(languages->getCurrentLanguage() == LanguageManager::ENGLISH
                                        ? LanguageManager::THAI
                                        : LanguageManager::ENGLISH);
             return !someListener.told;
         }},
        {"ServerErrorMessages presenter", [] { ServerErrorMessages::presenter().autoLogin = nullptr; },
         [] { return static_cast<bool>(ServerErrorMessages::presenter().autoLogin); }},
        {"CustomSpriteFrameCache", [] { CustomSpriteFrameCache::addIgnore("sheet.plist"); },
         [] { return !CustomSpriteFrameCache::isIgnored("sheet.plist"); }},
        {"Texture2D default alpha format",
         [] { engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA4444); },
         [] { return engine::Texture2D::defaultAlphaPixelFormat() == engine::Texture2D::PixelFormat::RGBA8888; }},
        {"MessageBox", [] { engine::MessageBox::show("text", "title"); },
         [] { return engine::MessageBox::shownCount() == 0 && engine::MessageBox::lastText().empty(); }},
        {"GLCallLog",
         [] {
             // The record is put in by hand, so the row doesn't depend on any drawing having
             // happened before.
             engine::GLCall call;
             call.name = "glFlush";
             engine::GLCallLog::getInstance().record(call);
         },
         [] { return engine::GLCallLog::getInstance().calls().empty(); }},
        {"SystemClock", [] { engine::SystemClock::setWallSeconds(1234.0); },
         [] { return engine::SystemClock::wallSeconds() > 1.0e9; }},
    };
    // Everything is off its start at the same moment, so a single reset has to bring back the
    // whole table.
    for (const ResetCase& c : cases) c.change();
    testing_support::resetProcessState();
    // EXPECT lets the loop go on after a failure, so one run names each static that stayed behind.
    // A check may act as well as look, as the listener row does, so none may run before the reset.
    for (const ResetCase& c : cases) EXPECT_TRUE(c.atStart()) << c.name;
}

TEST_F(ProcessResetTest, TheFeatureSwitchesAreReadAgain) {
    useOwnResources();
    writeResource("json/OpeningConfig.json", "{\"chat\": 1}");
    ASSERT_TRUE(Utility::isUsed("chat"));
    // Rewriting the file doesn't change the answer: isUsed goes on with what it read for the first
    // question. This middle step shows that the later false needs the reset and doesn't come from
    // the new file alone.
    writeResource("json/OpeningConfig.json", "{\"chat\": 0}");
    ASSERT_TRUE(Utility::isUsed("chat")) << "kept until the next reset";
    testing_support::resetProcessState();
    // Asked for again after the reset and before the next question, so that question is answered
    // from the test's own resources.
    useOwnResources();
    EXPECT_FALSE(Utility::isUsed("chat"));
}

// The make step goes through the getter that creates the instance, the alive step through
// getCurInstance, which has to report without creating. With the creating getter in both, the last
// check would bring the instance back and could never see it gone.
struct InstanceCase {
    const char* name;
    std::function<void()> make;
    std::function<bool()> alive;
};

// The singletons the application leaves to the process end; the application's own are proven
// by the exit test.
TEST_F(ProcessResetTest, EveryInstanceOutsideTheExitOrderIsGone) {
    const InstanceCase cases[] = {
        {"CNotification", [] { CNotification::shared(); }, [] { return CNotification::getCurInstance() != nullptr; }},
        {"CDialog", [] { CDialog::shared(); }, [] { return CDialog::getCurInstance() != nullptr; }},
        {"LanguageManager", [] { LanguageManager::getInstance(); },
         [] { return LanguageManager::getCurInstance() != nullptr; }},
        {"AppSettings", [] { AppSettings::getInstance(); }, [] { return AppSettings::getCurInstance() != nullptr; }},
        {"BattleMgr", [] { BattleMgr::getInstance(); }, [] { return BattleMgr::getCurInstance() != nullptr; }},
        {"ResMgr", [] { ResMgr::getInstance(); }, [] { return ResMgr::getCurInstance() != nullptr; }},
        {"ImageAsyncLoader", [] { ImageAsyncLoader::shared(); },
         [] { return ImageAsyncLoader::getCurInstance() != nullptr; }},
        {"GUIReader", [] { CustomExt::GUIReader::shareReader(); },
         [] { return CustomExt::GUIReader::getCurInstance() != nullptr; }},
    };
    for (const InstanceCase& c : cases) {
        // Each instance is proven to exist before the reset. Otherwise a step that created nothing
        // would look the same as an instance the reset removed.
        c.make();
        ASSERT_TRUE(c.alive()) << c.name;
    }
    // The instances are all alive together at this point, so the reset has to cope with the whole
    // set and not with one at a time.
    testing_support::resetProcessState();
    for (const InstanceCase& c : cases) EXPECT_FALSE(c.alive()) << c.name;
}

} // namespace

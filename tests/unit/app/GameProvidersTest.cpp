// What the engine layer asks of the game reaches the game's own managers once the game has
// registered its answers, as the launch does; before that the engine's neutral answers hold.
#include "support/DialogStage.h"

#include "Engine/GUI/SpriteSheetSource.h"
#include "Engine/Utility/GameFacts.h"
#include "Engine/Utility/PlatformReceiver.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Game/GUIs/Common/WaitingGUI.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GameProviders.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/Login/TokenMgr.h"
#include "engine/textures/SpriteFrameCache.h"

#include <functional>

namespace {

class GameProviders : public dialog_testing::DialogStage {
protected:
    // Puts the engine back to its neutral answers. The get() calls must keep working after a null
    // install, since the logging, purse and sheet rows use them before the game is registered.
    static void uninstall() {
        GameFacts::install(nullptr);
        PlatformReceiver::install(nullptr);
        SpriteSheetSource::install(nullptr);
    }
};

// Every row asks the same question twice, without and then with the game registered. The first
// round is the control: the 70 gold is in the data manager both times, yet the engine may see it
// just in the second.
TEST_F(GameProviders, TheEnginesQuestionsReachTheGameOnceItIsRegistered) {
    const struct {
        const char* name;
        std::function<void()> engineAsks;
        // Looks for the effect of the question, and must be false until the game has answered.
        std::function<bool()> gameAnswered;
    } cases[] = {
        // The token manager is up before the answers come.
        {"the account name, cut at the first @",
         [] {
             TokenMgr::getInstance();
             PlatformUtil::responseGetAccountName("ada@example.com");
         },
         [] { return TokenMgr::getInstance()->getAccountName() == "ada"; }},
        {"the referrer",
         [] {
             TokenMgr::getInstance();
             PlatformUtil::responseReferrerDownloadSource("utm_source=portal");
         },
         [] { return TokenMgr::getInstance()->getReferrer() == "utm_source=portal"; }},
        {"the waiting overlay shown", [] { PlatformUtil::showWaitingGui(); },
         [] { return WaitingGUI::getCurInstance() && WaitingGUI::getCurInstance()->isWaiting(); }},
        {"the waiting overlay hidden",
         [] {
             // Shown first so that there is an overlay to hide; the check then tells a hidden
             // overlay from one that was never made.
             PlatformUtil::showWaitingGui();
             PlatformUtil::hideWaitingGui();
         },
         [] { return WaitingGUI::getCurInstance() && !WaitingGUI::getCurInstance()->isWaiting(); }},
        {"the logging switch", [] { NEED_LOG = true; }, [] { return GameFacts::get().needLog(); }},
        {"the purse", [] { GameDataMgr::getInstance()->myInfo.gold = 70; },
         [] { return GameFacts::get().money("gold") == 70; }},
        {"the layouts' sheets",
         [] { SpriteSheetSource::get().addSpriteFramesWithFile("tarn_gui/NewProject/pop_up.plist", false, false); },
         [] { return engine::SpriteFrameCache::getInstance()->hasSpriteFrame("pop_up/bg_popup.png"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework prepares the fixture once per test, so each row renews it by hand. The
        // uninstall comes after SetUp to take away anything registered there as well.
        TearDown();
        SetUp();
        uninstall();
        c.engineAsks();
        EXPECT_FALSE(c.gameAnswered()) << "answered with no game registered";
        installGameProviders();
        c.engineAsks();
        EXPECT_TRUE(c.gameAnswered());
    }
}

} // namespace

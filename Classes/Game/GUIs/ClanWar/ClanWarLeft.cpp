/*
 * Handles the side buttons of the war map: leaving for the home city, opening the guide page, and
 * opening the clan window with three tabs. Taps arrive at onButtonClick, which passes the button's
 * tag to clickTag; each tab's callback leads to one of the show methods, which puts its page into
 * the window.
 */
#include "Game/GUIs/ClanWar/ClanWarLeft.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/City/CityMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Clan/TabButton.h"
#include "Game/GUIs/ClanWar/ClanMemberHistory.h"
#include "Game/GUIs/ClanWar/ClanWarHistory.h"
#include "Game/LaunchConfig.h"
#include "Game/Views/CityHudView.h"
#include "engine/actions/Actions.h"

ClanWarLeft* ClanWarLeft::create() { return createDialog<ClanWarLeft>(); }

bool ClanWarLeft::init() {
    if (!engine::Layer::init() || !loadPanel(kLayoutFile)) return false;
    const struct {
        const char* name;
        int tag;
    } buttons[] = {{kHomeButtonName, kHomeTag}, {"buttonRank", kRankTag}, {"buttonNPC", kGuideTag}};
    for (const auto& b : buttons)
        clan_page::wire(root, b.name, this, control_selector(ClanWarLeft::onButtonClick), b.tag);
    return true;
}

void ClanWarLeft::onButtonClick(engine::Ref* sender, unsigned) {
    if (auto* button = dynamic_cast<engine::Node*>(sender)) clickTag(button->getTag());
}

void ClanWarLeft::clickTag(int tag) {
    if (tag == kHomeTag) {
        leaveWarMap();
        return;
    }
    if (tag == kGuideTag) {
        PlatformUtil::openWebview(guidePageLink());
        return;
    }
    // Tags other than the three wired in init() are ignored.
    if (tag != kRankTag) return;
    ClanGUI* window = ClanGUI::getInstance();
    if (!window) return;
    window->resetGui();
    const struct {
        const char* key;
        engine::SEL_CallFunc opener;
    } tabs[] = {{"MY_CLAN", callfunc_selector(ClanWarLeft::showMemberHistory)},
                {"L_HISTORY", callfunc_selector(ClanWarLeft::showClanHistory)},
                {"L_RANK", callfunc_selector(ClanWarLeft::showRank)}};
    // A tab carries only a callback on this layer, so its page is made when that callback runs,
    // not here. A tab that can't be created is left out and the others still go in.
    for (const auto& t : tabs) {
        TabButton* tab = TabButton::create();
        if (!tab) continue;
        tab->setText(localizedText(t.key));
        // The host's `tap` finds a tab by its key.
        tab->setName(std::string("tab_") + t.key);
        tab->setCallBack(engine::CallFunc::create(this, t.opener));
        window->addTab(tab);
    }
    window->showTutorialButton(false);
    window->startDialog();
}

// Makes a new page at each call, whereas the history and ranking tabs take their class's shared
// instance. With no window open, no page is made.
void ClanWarLeft::showMemberHistory() {
    if (ClanGUI* window = ClanGUI::getCurInstance()) window->showRankingPage(ClanMemberHistory::create());
}

void ClanWarLeft::showClanHistory() {
    if (ClanGUI* window = ClanGUI::getCurInstance()) window->showRankingPage(ClanWarHistory::getInstance());
}

void ClanWarLeft::showRank() {
    if (ClanGUI* window = ClanGUI::getCurInstance()) window->showRankingPage(ClanWarRank::getInstance());
}

// Drops the war data and hides the map before the trip home. The curtain callback targets the city
// manager, so it doesn't rely on this layer still being there.
void ClanWarLeft::leaveWarMap() {
    ClanWarMgr* war = ClanWarMgr::getInstance();
    war->clearData();
    war->hideClanWarMap();
    CityMgr* city = CityMgr::getInstance();
    if (!CityHudView::get().closeCurtain(callfunc_selector(CityMgr::returnMyHome), city)) city->returnMyHome();
}

// The page belongs to the game's web site, whose address the launch configuration gives.
std::string ClanWarLeft::guidePageLink() { return URL_WEBSITE + "/clanwar-guide.html"; }

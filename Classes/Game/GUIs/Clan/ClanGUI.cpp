/*
 * Runs the clan window: a frame with a tab bar and room for one page at a time. buildFrame makes
 * the shared parts, tabs are then appended, and finishStart presses the first one. The show
 * methods put a page into pagePicture under the main or the detail tag, and those that need fresh
 * clan data ask the server for it. The answer arrives in onGetClanDetail, which finds the page by
 * its type and fills it. Clicks on members open one shared action menu on top of the window.
 */
#include "Game/GUIs/Clan/ClanGUI.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/GUIs/Clan/ClanMemberActionDialog.h"
#include "Game/GUIs/Clan/CreateClanGUI.h"
#include "Game/GUIs/Clan/JoinClanGUI.h"
#include "Game/GUIs/Clan/MyClanGUI.h"
#include "Game/GUIs/Clan/MyClanMember.h"
#include "Game/GUIs/Clan/SearchClanGUI.h"
#include "Game/GUIs/Clan/TabButton.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Shop/RankTab.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Clan/CmdReceiveClanDetail.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

namespace {
// The event that finishStart hands to a tab to act as a touch.
constexpr unsigned kTouchDown = 1;

const UserInfoStruct& ownProfile() { return GameDataMgr::getInstance()->myInfo; }

// Where a sender stands on the screen: its centre in world space.
engine::Vec2 centreOf(engine::Ref* sender) {
    // A sender that is not a node has no place on the screen, and the menu then opens at the
    // origin.
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return engine::Vec2();
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// For the click handlers the tag carries the user or clan id to look up. A sender that is not a
// node gives -1.
int tagOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() : -1;
}
} // namespace

void ClanGUI::destroyInstance() {
    // The tabs and pages go while the window still exists. Without an instance there is nothing to
    // take down, and null is accepted.
    takeDownPages(getCurInstance());
    DialogInstance<ClanGUI>::destroyInstance();
}

void ClanGUI::takeDownPages(ClanGUI* window) {
    if (!window) return;
    if (window->tabBar) window->tabBar->removeAllChildrenWithCleanup(true);
    window->removeGUI();
}

// Builds what the tabs and pages hang on, in the order of their parents: layout, bgImage, its
// picture, then the tab bar. False means that the layout or bgImage is missing, and init fails
// with it; a missing picture is only replaced.
bool ClanGUI::buildFrame(const char* layoutFile, const char* who, const engine::Vec2& tabBarAt) {
    rootWidget = loadLayout(layoutFile);
    if (!rootWidget) return false;
    pageHost = dynamic_cast<ORVOGUIObject*>(rootWidget->getChildByName("bgImage"));
    if (!pageHost) {
        engine::log("%s: layout %s has no bgImage", who, layoutFile);
        return false;
    }
    pagePicture = pageHost->hostedNode;
    if (!pagePicture) {
        // No picture: the tabs and pages still have a parent.
        engine::log("%s: bgImage has no picture", who);
        pagePicture = engine::Sprite::create();
        // Both steps are needed: the first lets the host know its node, the second puts the node
        // into the tree that is drawn.
        pageHost->setHostedNode(pagePicture);
        pageHost->getRenderer()->addChild(pagePicture);
    }
    wireButton(rootWidget, "close", kCloseTag, control_selector(ClanGUI::close));
    tabBar = engine::Sprite::create();
    tabBar->setPosition(tabBarAt);
    // With the anchor at the left edge the bar grows to the right as appendTab widens it.
    tabBar->setAnchorPoint(engine::Vec2(0, 0.5f));
    pagePicture->addChild(tabBar, kTabBarZOrder);
    return true;
}

bool ClanGUI::init() {
    if (!BasePopupDialog::init()) return false;
    if (!buildFrame(kLayoutFile, "ClanGUI", engine::Vec2(kTabBarX, kTabBarY))) return false;
    wireButton(rootWidget, "btn_info", kInfoTag, control_selector(ClanGUI::showUraniumHarvestTutorial));
    // Kept for showTutorialButton, which shows or hides it later. It may be null when the layout
    // has no such widget.
    infoWidget = dynamic_cast<ORVOGUIObject*>(rootWidget->getChildByName("btn_info"));
    if (infoWidget) infoWidget->setVisible(true);
    memberList.clear();
    uraniumList.clear();
    return true;
}

// Makes the window ready for a new set of tabs. The bar's width and tabCount must be cleared
// together: appendTab takes the next tab's place from the width and its tag from the count, so an
// old width would leave a gap and an old count would keep getTab(0) from finding the first tab.
void ClanGUI::resetGui() {
    if (tabBar) {
        tabBar->removeAllChildrenWithCleanup(true);
        tabBar->setContentSize(engine::Size(0, 0));
    }
    if (ClanMemberActionDialog* menu = ClanMemberActionDialog::getCurInstance()) menu->removeFromParent();
    if (contentNode) contentNode->setScale(1.0f);
    removeGUI();
    tabCount = 0;
}

void ClanGUI::addTab(TabButton* tab) {
    if (!tab || !tabBar) return;
    appendTab(tab, 7, tab->getNormalBackgroundHeight());
}

void ClanGUI::appendTab(TabButton* tab, int borders, float tabHeight) {
    const float tabWidth = tab->getContentSize().width;
    // The bar's width is the end of the last tab. Two tabs 100 wide get their centres at 50 and
    // 150, and the width goes from 0 to 100 to 200.
    const float x = tabBar->getContentSize().width + tabWidth / 2;
    tab->setPosition(engine::Vec2(x, 0));
    tabBar->addChild(tab, 0, kFirstTabTag + tabCount);
    tabBar->setContentSize(engine::Size(x + tabWidth / 2, tabBar->getContentSize().height));
    // Puts the bar's middle half a tab below the picture's upper edge, so the tabs are flush with
    // the top: a picture 500 high and tabs 60 high give y = 470.
    tabBar->setPosition(
        engine::Vec2(static_cast<float>(borders * BORDER_SIZE), pagePicture->getContentSize().height - tabHeight / 2));
    ++tabCount;
}

// Null for a number without a tab, as well as before the bar exists.
TabButton* ClanGUI::getTab(int i) const {
    return tabBar ? dynamic_cast<TabButton*>(tabBar->getChildByTag(kFirstTabTag + i)) : nullptr;
}

// Call it after the tabs have been added. It opens the first tab's page through the same callback
// a touch would use; without tabs nothing happens.
void ClanGUI::finishStart() {
    if (TabButton* first = getTab(0)) first->tabCallBack(first->getButton(), kTouchDown);
}

void ClanGUI::remove() {
    // The menu belongs to the window's last use only.
    if (ClanMemberActionDialog* menu = ClanMemberActionDialog::getCurInstance())
        if (menu->getParent() == this) menu->removeFromParent();
    BasePopupDialog::remove();
}

// Clears both page tags, so that a lookup by tag cannot find a page that has been replaced.
void ClanGUI::removeGUI() {
    if (!pagePicture) return;
    pagePicture->removeChildByTag(kMainPageTag, true);
    pagePicture->removeChildByTag(kDetailPageTag, true);
}

void ClanGUI::showTutorialButton(bool show) {
    if (infoWidget) infoWidget->setVisible(show);
}

void ClanGUI::close(engine::Ref*, unsigned) { closeDialog(); }

// The old page goes first, even when the new one is null; the window is then left without a page.
// The new page is centred on the picture.
void ClanGUI::putPage(engine::Node* page, int tag, int zOrder) {
    removeGUI();
    if (!page || !pagePicture) return;
    const engine::Size size = pagePicture->getContentSize();
    page->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    pagePicture->addChild(page, zOrder, tag);
}

void ClanGUI::showSearchClanGUI() { putPage(SearchClanGUI::create(), kMainPageTag, 0); }

void ClanGUI::showJoinClanGUI() { putPage(JoinClanGUI::create(), kMainPageTag, 0); }

void ClanGUI::showCreateClanGUI() { putPage(CreateClanGUI::create(), kMainPageTag, 0); }

void ClanGUI::showEditClanGUI() {
    CreateClanGUI* page = CreateClanGUI::create();
    putPage(page, kMainPageTag, 0);
    // The page is first put in place as for a new clan and then switched to editing with the data
    // of the player's own clan.
    page->setEditClan(true, ownProfile().clan);
}

void ClanGUI::showMyClanGUI() {
    ServerCommunication::getInstance()->sendGetClanDetail(ownProfile().clan.id);
    MyClanGUI* page = MyClanGUI::create();
    putPage(page, kMainPageTag, 1);
    // The clan data at hand is shown at once. The members follow when onGetClanDetail handles the
    // answer to the request above.
    page->setClan(ownProfile().clan);
}

void ClanGUI::showMyClanMember() {
    ServerCommunication::getInstance()->sendGetClanDetail(clanShown.id);
    MyClanMember* page = MyClanMember::create();
    putPage(page, kMainPageTag, 1);
    page->setClan(ownProfile().clan);
}

void ClanGUI::showClanDetail(engine::Ref* sender, unsigned) { showClanDetail(tagOf(sender)); }

// The page stays without clan data until the answer comes. putPage has removed the main page by
// then, so pageOf finds this one under the detail tag.
void ClanGUI::showClanDetail(int clanId) {
    ServerCommunication::getInstance()->sendGetClanDetail(clanId);
    putPage(MyClanGUI::create(), kDetailPageTag, 0);
}

void ClanGUI::showClanDetail() { showClanDetail(clanShown.id); }

// The main page when it is a T, else the detail page when it is one.
template <class T> T* ClanGUI::pageOf() const {
    if (!pagePicture) return nullptr;
    // The cast gives null both for a missing child and for a page of another type, so callers can
    // simply test the result.
    if (auto* page = dynamic_cast<T*>(pagePicture->getChildByTag(kMainPageTag))) return page;
    return dynamic_cast<T*>(pagePicture->getChildByTag(kDetailPageTag));
}

void ClanGUI::onGetClanDetail(CmdReceiveClanDetail* reply) {
    if (!reply) return;
    // Kept in the window as well as handed to the pages, because showClanMemberAction looks up the
    // clicked member here.
    memberList = reply->members;
    uraniumList = reply->uraniumRanks;
    if (MyClanGUI* page = pageOf<MyClanGUI>()) {
        page->setClan(reply->info);
        page->setListMember(memberList);
    }
    if (MyClanMember* page = pageOf<MyClanMember>()) {
        page->setClan(reply->info);
        page->setListMember(memberList, reply->uraniumRanks, reply->lastWeekUraniumRanks);
    }
    // An answer that finds the search page open replaces it: putPage removes it and puts the
    // clan's detail page there. The search page must not be used after that.
    if (pageOf<SearchClanGUI>()) {
        MyClanGUI* detail = MyClanGUI::create();
        putPage(detail, kDetailPageTag, 0);
        detail->setClan(reply->info);
    }
}

void ClanGUI::openMemberMenu(const UserInfoStruct& member, bool withRole, int role, const engine::Vec2& point) {
    ClanMemberActionDialog* menu = ClanMemberActionDialog::getInstance();
    if (!menu) return;
    // A node can have only one parent, so the shared menu is taken off its old one before addChild
    // below. No cleanup, as the same menu is used again at once.
    menu->removeFromParentAndCleanup(false);
    menu->setPosition(point);
    if (withRole)
        menu->startDialog(role, member);
    else
        menu->startDialog(member);
    addChild(menu, kActionMenuZOrder);
}

void ClanGUI::showClanMemberAction(engine::Ref* sender, unsigned) {
    const UserInfoStruct* member = GameDataMgr::getClanMember(tagOf(sender), &memberList);
    if (!member) return;
    // The pointer leads into memberList, which onGetClanDetail overwrites. The copy does not
    // depend on that list.
    const UserInfoStruct copy = *member;
    openMemberMenu(copy, true, ownProfile().clanTitle, centreOf(sender));
}

void ClanGUI::showClanMemberAction(int userId, const engine::Vec2& point) {
    const UserInfoStruct* member = GameDataMgr::getClanMember(userId, &memberList);
    if (!member) return;
    const UserInfoStruct copy = *member;
    // The player's own title counts only in the own clan; for members of another clan the menu is
    // opened with role 0.
    const int role = clanShown.id == ownProfile().clan.id ? ownProfile().clanTitle : 0;
    openMemberMenu(copy, true, role, point);
}

// Players in the ranking come from RankTab, not from memberList, so the menu opens without a clan
// role.
void ClanGUI::showUserAction(engine::Ref* sender, unsigned) {
    const UserInfoStruct* player = RankTab::getInstance()->getUserByID(tagOf(sender));
    if (!player) return;
    const UserInfoStruct copy = *player;
    openMemberMenu(copy, false, 0, centreOf(sender));
}

void ClanGUI::showUserAction(UserInfoStruct* player, const engine::Vec2& point) {
    if (!player) return;
    const UserInfoStruct copy = *player;
    openMemberMenu(copy, false, 0, point);
}

void ClanGUI::showUraniumHarvestTutorial(engine::Ref*, unsigned) {
    // The box is opened first and then adapted through its current instance: one accept button and
    // the left-aligned text alone.
    CustomDialog::startDialog(nullptr, "L_TUTORIAL", "", true);
    CustomDialog* box = CustomDialog::getCurInstance();
    if (!box) return;
    box->setAcceptLabel(localizedText("L_ACCEPT"));
    box->showOnlyAcceptButton();
    box->showOnlyTextMessage(localizedText("UraniumHarvest"), engine::TextHAlignment::LEFT);
}

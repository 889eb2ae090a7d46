#include "Game/City/CityMgr.h"

#include "Engine/GUI/NodePlacing.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Battle/GuiFindMatch.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/City/CityGUITopCenter.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/City/CityGUITopRight.h"
#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GUIs/City/WarningGui.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/TabButton.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/ServerNotification.h"
#include "Game/GUIs/Friends/FriendGuiBottomRight.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GUIs/Loading/MaintainGui.h"
#include "Game/GUIs/Shop/ShopGUI.h"
#include "Game/GUIs/Train/TrainDialogGUI.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Map/RangeMap.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/WorldMap/WorldMapMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <algorithm>
#include <array>

namespace {
// Screens and z-orders of the city's GUIs.
constexpr int kCityScreen = 2;
constexpr int kBattleScreen = 1;
constexpr int kHudZOrder = 2;
constexpr int kChatZOrder = 7;
constexpr int kFindMatchZOrder = 1000;
constexpr int kShopZOrder = 1001;
constexpr int kWarningZOrder = 10000;
constexpr int kTopZOrder = 100000;
// Above this many seconds an attack's warning shows 0.
constexpr long long kLongestShownAttack = 240;
// The god altar, whose hit points the world map takes along.
constexpr const char* kHolyAltar = "KQB_3";

fr::Screen* screen(int id) { return fr::GuiMgr::shared()->getScreen(id); }

engine::Size visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }

CityMap* cityMap() {
    MapMgr* maps = MapMgr::getCurInstance();
    return maps ? dynamic_cast<CityMap*>(maps->getCityMap()) : nullptr;
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void showPart(CityGuiButtonPart* part, bool shown, bool buttons) {
    if (!part) return;
    part->setVisible(shown);
    part->showButton(buttons);
}

void loadBackground(int kind) {
    // Every switch of place makes the picture batches anew.
    if (CityMap* map = cityMap()) map->loadResMapByType(kind, true);
}

void resetBattle() { BattleMgr::getInstance()->resetData(); }

void resetCity() { GameDataMgr::getInstance()->resetDataCity(); }

// What each game state does on entry, once the speed is back to 1 and the state is stored.
struct StateEntry {
    int state;
    void (*enter)(CityMgr& city, int previous);
};

void enterOwnCity(CityMgr& city, int previous) {
    // The first log-in and the layout editor come without GUIs to take down.
    if (previous != -2 && previous != 7) city.hideAllGuis();
    city.showAllGuis();
    CityMap* map = cityMap();
    if (map && map->getResMapType() != CityMap::kHomeCity) loadBackground(CityMap::kHomeCity);
    if (ServerNotification* banner = city.getServerNotification()) banner->showNotification();
}

void enterAttack(CityMgr& city, int) {
    city.hideAllGuis();
    // The resources stay in sight during a battle; what buys more does not.
    showPart(city.getCityGUITopRight(), true, false);
    resetBattle();
}

void enterVisit(CityMgr& city, int previous) {
    city.hideAllGuis();
    city.showFriendGuis();
    if (ServerNotification* banner = city.getServerNotification()) banner->showNotification();
    if (previous == 9) loadBackground(CityMap::kHomeCity);
}

void enterReplay(CityMgr& city, int) {
    city.hideAllGuis();
    resetBattle();
}

void enterSinglePlayerMap(CityMgr& city, int previous) {
    enterAttack(city, previous);
    loadBackground(CityMap::kSinglePlayerMap);
}

void enterLayoutEditor(CityMgr&, int) {
    if (CityMap* map = cityMap()) map->setSelectedBuilding(nullptr);
}

void enterWorldMap(CityMgr& city, int) {
    city.hideAllGuis();
    // Taken before the city goes: the altar is part of it.
    if (auto* altar = dynamic_cast<KQBarrack*>(GameDataMgr::getInstance()->getBuilding(kHolyAltar)))
        WorldMapMgr::getInstance()->holyHitPoints = altar->getCurHitPoition();
    resetCity();
    if (RangeMap* range = MapMgr::getInstance()->getRangeMap()) range->setActive(false);
    loadBackground(CityMap::kWorldMap);
    BattleMgr::getInstance()->battleState = -1;
}

void enterIslandAttack(CityMgr& city, int) {
    city.hideAllGuis();
    resetBattle();
    loadBackground(CityMap::kIsland);
}

void enterClanWarMap(CityMgr& city, int previous) {
    city.hideAllGuis();
    setShown(city.getChatGui(), true);
    // Only the own city is kept for the way back.
    if (previous == 0) ClanWarMgr::getInstance()->saveDataBuilding();
    resetCity();
}

void enterScouting(CityMgr& city, int) {
    city.hideAllGuis();
    ClanWarMgr::getInstance()->hideClanWarMap();
    loadBackground(CityMap::kDungeon);
}

void enterClanWarAttack(CityMgr& city, int) {
    setShown(city.getChatGui(), false);
    ClanWarMgr::getInstance()->hideClanWarMap();
    resetBattle();
    loadBackground(CityMap::kDungeon);
}

void enterClanWarReplay(CityMgr& city, int) {
    setShown(city.getChatGui(), false);
    ClanWarMgr::getInstance()->hideClanWarMap();
    loadBackground(CityMap::kDungeon);
    resetBattle();
}

// States 3, 6, -1, -2 and any other only store the value.
constexpr std::array<StateEntry, 15> kStateEntries = {{
    {0, enterOwnCity},
    {1, enterAttack},
    {2, enterVisit},
    {4, enterReplay},
    {5, enterSinglePlayerMap},
    {7, enterLayoutEditor},
    {8, enterAttack},
    {9, enterWorldMap},
    {10, enterIslandAttack},
    {11, enterClanWarMap},
    {12, enterScouting},
    {13, enterClanWarAttack},
    {14, enterClanWarReplay},
    {15, enterAttack},
    {16, enterAttack},
}};

bool tutorialRuns() {
    TutorialMgr* tutorial = TutorialMgr::getCurInstance();
    return tutorial && tutorial->isDoing();
}

// A tab of the tabbed window: the localised key as its text, the window's page opener on
// selection.
TabButton* clanTab(ClanGUI* window, const char* key, engine::SEL_CallFunc opener) {
    TabButton* tab = TabButton::create();
    if (!tab) return nullptr;
    tab->setText(localizedText(key));
    tab->setCallBack(engine::CallFunc::create(window, opener));
    return tab;
}
} // namespace

GuiFindMatch* CityMgr::getGuiFindMatch() const { return static_cast<GuiFindMatch*>(guiFindMatch.get()); }
WarningGui* CityMgr::getWarningGui() const { return static_cast<WarningGui*>(warningGui.get()); }
FriendGuiBottomRight* CityMgr::getFriendGui() const { return static_cast<FriendGuiBottomRight*>(friendGui.get()); }
ServerNotification* CityMgr::getServerNotification() const {
    return static_cast<ServerNotification*>(serverNotification.get());
}
ShopGUI* CityMgr::getShopGUI() const { return static_cast<ShopGUI*>(shopGui.get()); }
void CityMgr::setDropGoatButton(engine::Node* button) { dropGoatButton.reset(button); }

void CityMgr::init() {
    initLists();
    initCityGui();
    initShop();
}

void CityMgr::initCityGui() {
    // Parts given before (setCityGuiParts) are kept; the rest are made here, in this order.
    CityGuiLeft* left = cityGuiLeft ? cityGuiLeft : CityGuiLeft::create();
    CityGUIRight* right = cityGUIRight ? cityGUIRight : CityGUIRight::create();
    CityGUITopLeft* topLeft = cityGUITopLeft ? cityGUITopLeft : CityGUITopLeft::create();
    CityGUITopCenter* topCenter = cityGUITopCenter ? cityGUITopCenter : CityGUITopCenter::create();
    CityGUITopRight* topRight = cityGUITopRight ? cityGUITopRight : CityGUITopRight::create();
    ChatGui* chat = chatGui ? chatGui : ChatGui::create();
    setCityGuiParts(left, right, topLeft, topCenter, chat);
    setCityGUITopRight(topRight);

    fr::Screen* city = screen(kCityScreen);
    const engine::Size visible = visibleSize();
    CityGuiButtonPart* parts[] = {left, right, topLeft, topCenter, topRight};
    for (CityGuiButtonPart* part : parts) {
        if (!part) continue;
        part->initGUI();
        fr::putUnder(city, part, kHudZOrder);
    }
    auto sizeOf = [](engine::Node* n) { return n ? n->getContentSize() : engine::Size(); };
    if (left) left->setPosition(engine::Vec2(0, left->getPositionY()));
    if (right) right->setPosition(engine::Vec2(visible.width - sizeOf(right).width, right->getPositionY()));
    if (topLeft) topLeft->setPosition(engine::Vec2(0, visible.height - sizeOf(topLeft).height));
    if (topCenter)
        topCenter->setPosition(
            engine::Vec2((visible.width - sizeOf(topCenter).width) / 2, visible.height - sizeOf(topCenter).height));
    if (topRight)
        topRight->setPosition(
            engine::Vec2(visible.width - sizeOf(topRight).width, visible.height - sizeOf(topRight).height));

    if (!loadingGui) {
        loadingGui = LoadingGui::create();
        if (loadingGui) loadingGui->retain();
    }
    // Over the maps of the game screen.
    if (loadingGui && !loadingGui->getParent() && city) city->addChild(loadingGui, kTopZOrder);

    if (!guiFindMatch) guiFindMatch.reset(GuiFindMatch::create());
    if (GuiFindMatch* findMatch = getGuiFindMatch()) {
        // Built once and kept on the city screen; the attack button shows it.
        findMatch->initGUI();
        fr::putUnder(city, findMatch, kFindMatchZOrder);
        findMatch->setVisible(false);
    }

    if (chat) {
        chat->initGUI();
        fr::putUnder(city, chat, kChatZOrder);
        // Out of sight to the left until it slides in.
        chat->setPosition(engine::Vec2(-sizeOf(chat->getBackground()).width, chat->getPositionY()));
    }

    if (!serverNotification) {
        if (ServerNotification* banner = ServerNotification::create()) {
            banner->initGUI();
            serverNotification.reset(banner);
        }
    }
    if (ServerNotification* banner = getServerNotification()) {
        fr::putUnder(city, banner, kHudZOrder);
        const float below = topCenter ? topCenter->getPositionY() : visible.height;
        banner->setPosition(engine::Vec2(visible.width / 2, below - banner->getPanelSize().height / 2));
    }
}

void CityMgr::showCityGUI(bool show) {
    setShown(cityGuiLeft, show);
    setShown(cityGUIRight, show);
}

void CityMgr::showAllCityGUI(bool show) {
    showCityGUI(show);
    if (!show) return;
    if (!GameDataMgr::isEditMode) {
        setShown(cityGUITopLeft, true);
        setShown(cityGUITopCenter, true);
        setShown(cityGUITopRight, true);
    }
    if (!GameDataMgr::isEditMode && !tutorialRuns()) setShown(chatGui, true);
}

void CityMgr::showAllGuis() {
    showPart(cityGUITopLeft, true, true);
    setShown(cityGUITopCenter, true);
    showPart(cityGUITopRight, true, true);
    setShown(cityGuiLeft, true);
    setShown(cityGUIRight, true);
    if (!tutorialRuns()) setShown(chatGui, true);
}

void CityMgr::hideAllGuis() {
    engine::Node* parts[] = {cityGUITopLeft, cityGUITopCenter, cityGuiLeft, cityGUIRight, cityGUITopRight, chatGui};
    for (engine::Node* part : parts) setShown(part, false);
    hideShopGui();
    if (CityMap* map = cityMap()) map->hideExtraPanel();
    BattleMgr::getInstance()->showGoHome(false);
    hideAllPopup(nullptr);
    if (ServerNotification* banner = getServerNotification()) banner->stop();
    setShown(dropGoatButton.get(), false);
    if (friendGui) friendGui->removeFromParentAndCleanup(false);
}

void CityMgr::showFriendGuis() {
    showPart(cityGUITopLeft, true, false);
    showPart(cityGUITopRight, true, false);
    showDropGoatButton();
    BattleMgr::getInstance()->showGoHome(true);
    initFriendGui();
    setShown(friendGui.get(), true);
}

void CityMgr::initFriendGui() {
    if (!friendGui) {
        FriendGuiBottomRight* panel = FriendGuiBottomRight::create();
        if (!panel) return;
        panel->initGui();
        friendGui.reset(panel);
    }
    if (friendGui->getParent()) return;
    fr::Screen* city = screen(kCityScreen);
    if (!city) return;
    const engine::Size visible = visibleSize();
    friendGui->setPosition(engine::Vec2(visible.width - friendGui->getContentSize().width, 0));
    city->addChild(friendGui.get(), kTopZOrder);
}

void CityMgr::setShowInTutorial(bool show) {
    setShown(chatGui, show);
    if (cityGUITopLeft) {
        setShown(cityGUITopLeft->levelPanel, show);
        const auto& buttons = cityGUITopLeft->tutorialButtons;
        // Only the first two of its four come back with the tutorial's end.
        for (size_t i = 0; i < buttons.size(); ++i) setShown(buttons[i], show && i < 2);
    }
    if (cityGUIRight)
        for (engine::Node* button : cityGUIRight->tutorialButtons) setShown(button, show);
    if (cityGuiLeft)
        for (engine::Node* button : cityGuiLeft->tutorialButtons) setShown(button, show);
    if (cityGUITopRight) {
        GameDataMgr* data = GameDataMgr::getCurInstance();
        const bool dealAhead = data && Utility::getCurTime() < data->myInfo.timeI;
        setShown(cityGUITopRight->dealBadge, show && dealAhead);
    }
}

void CityMgr::initShop() {
    if (!shopGui) shopGui.reset(ShopGUI::create());
}

void CityMgr::showShop(bool show) {
    ShopGUI* shop = getShopGUI();
    CityMap* map = cityMap();
    if (show) {
        fr::Screen* city = screen(kCityScreen);
        if (shop && city && shop->getParent() != city) fr::putUnder(city, shop, kShopZOrder);
        showCityGUI(false);
        if (map) map->setTouchEnabled(false);
        return;
    }
    if (shop) shop->removeFromParentAndCleanup(false);
    showCityGUI(true);
    if (map) map->setTouchEnabled(true);
}

void CityMgr::hideShopGui() {
    CityMap* map = cityMap();
    if (!map) return;
    MapObject* placing = map->getSelectedBuilding();
    if (placing && placing->state == MapObject::kStateNotPlaced) {
        placing->removeFromParentAndCleanup(true);
        map->setSelectedBuilding(nullptr);
    }
    map->setPlacingMarker(false);
}

void CityMgr::setState(int state) {
    MapMgr::speed = 1;
    previousState = GameDataMgr::gameState;
    GameDataMgr::gameState = state;
    const auto entry = std::find_if(kStateEntries.begin(), kStateEntries.end(),
                                    [state](const StateEntry& e) { return e.state == state; });
    if (entry != kStateEntries.end()) entry->enter(*this, previousState);
}

void CityMgr::showTimeToMaintian(int seconds, std::string text) {
    fr::Screen* screen = fr::GuiMgr::shared()->getScreen(2);
    if (!screen) return;
    // A later notice replaces the banner rather than running a second count-down over it.
    while (engine::Node* old = screen->getChildByName("MaintainGui")) old->removeFromParentAndCleanup(true);
    MaintainGui* banner = MaintainGui::create();
    if (!banner) return;
    banner->setName("MaintainGui");
    screen->addChild(banner);
    banner->setTimeRemain(seconds, text);
}

void CityMgr::addPopupDialog(engine::Ref* dialog) { popupDialogs.push_back(dialog); }

void CityMgr::removePopupDialog(engine::Ref* dialog) {
    popupDialogs.erase(std::remove(popupDialogs.begin(), popupDialogs.end(), dialog), popupDialogs.end());
}

void CityMgr::hideAllPopup(engine::Ref* except) {
    std::vector<engine::Ref*> list;
    list.swap(popupDialogs);
    for (engine::Ref* d : list) {
        if (d == except) continue;
        if (auto* dialog = dynamic_cast<BasePopupDialog*>(d)) {
            dialog->remove();
        } else if (auto* node = dynamic_cast<engine::Node*>(d)) {
            node->removeFromParentAndCleanup(true);
        }
    }
}

void CityMgr::showMessageBox(const std::string& titleKey, const std::string& textKey) {
    CustomDialog::startDialog(this, titleKey, textKey, false);
    if (CustomDialog* box = CustomDialog::getCurInstance()) box->setCloseLabel(localizedText("CLOSE"));
}

void CityMgr::showMessageBoxCustom(const std::string& title, const std::string& text) {
    CustomDialog::startDialog(this, "", "", false);
    CustomDialog* box = CustomDialog::getCurInstance();
    if (!box) return;
    // Texts of the server or of the player: shown as they are, never looked up.
    box->setTitle(title);
    box->setText(text);
    box->setCloseLabel(localizedText("CLOSE"));
}

void CityMgr::showCommingSoon() { showMessageBox("thongbao", "COMING_SOON"); }

void CityMgr::showNeedJoinClanDialog() { showMessageBox("WORLD_MAP_TEXT", "WORLD_MAP_NO_JOIN_CLAN"); }

void CityMgr::showBeingAttacking(long long elapsed) {
    stopTimeOutForLogin();
    beingAttackedShown = true;
    beingAttackedTime = elapsed <= kLongestShownAttack ? elapsed : 0;
    engine::log("being attacked: %lld", beingAttackedTime);
    // One warning: a second notice takes the first one's place.
    if (warningGui) warningGui->removeFromParentAndCleanup(true);
    WarningGui* warning = WarningGui::create();
    warningGui.reset(warning);
    if (!warning) return;
    warning->initGui();
    warning->setAttackingTime(beingAttackedTime);
    fr::GuiMgr* guis = fr::GuiMgr::shared();
    fr::Screen* target = guis->getCurrentScreenId() == kBattleScreen ? screen(kBattleScreen) : screen(kCityScreen);
    if (target) target->addChild(warning, kWarningZOrder);
}

void CityMgr::showClanGui(int clanId) {
    ClanGUI* window = ClanGUI::getInstance();
    if (!window) return;
    window->resetGui();
    window->showTutorialButton(true);
    window->clanShown = ClanInfoStruct();
    window->clanShown.id = clanId;
    window->addTab(clanTab(window, "BUTTON_CLAN", callfunc_selector(ClanGUI::showClanDetail)));
    window->addTab(clanTab(window, "MY_CLAN_DETAIL", callfunc_selector(ClanGUI::showMyClanMember)));
    window->selectTab(1);
    window->startDialog();
}

void CityMgr::showMyClanGui() {
    ClanGUI* window = ClanGUI::getInstance();
    if (!window) return;
    window->resetGui();
    GameDataMgr* data = GameDataMgr::getInstance();
    if (data->myInfo.clan.id > 0) {
        window->clanShown = data->myInfo.clan;
        window->addTab(clanTab(window, "MY_CLAN", callfunc_selector(ClanGUI::showMyClanGUI)));
        window->addTab(clanTab(window, "MY_CLAN_DETAIL", callfunc_selector(ClanGUI::showMyClanMember)));
    } else {
        window->addTab(clanTab(window, "JOIN_CLAN", callfunc_selector(ClanGUI::showJoinClanGUI)));
        window->addTab(clanTab(window, "CREATE_CLAN", callfunc_selector(ClanGUI::showCreateClanGUI)));
    }
    window->addTab(clanTab(window, "SEARCH_CLAN", callfunc_selector(ClanGUI::showSearchClanGUI)));
    window->startDialog();
}

void CityMgr::showTrainTroop(ObjectWithTrainDialog* object) {
    TrainDialogGUI* dialog = TrainDialogGUI::getInstance();
    dialog->setBuilding(object);
    if (!dialog->isShowing()) dialog->startDialog();
}

void CityMgr::hideTrainTroop() {
    if (TrainDialogGUI* dialog = TrainDialogGUI::getCurInstance()) dialog->closeDialog();
}

/*
 * Builds, places, shows and hides the panels of the city screen, and passes calls from the
 * controller and the replies on to them. initCityGui has to run before most calls have an effect,
 * since a missing panel turns them into no-ops or into a false, null or -1 result. The game state
 * drives visibility through enterState, which goes by way of CityMgr for the general hiding and
 * showing and then adjusts single panels. Some panels sit in raw pointers counted by hand through
 * keep, others in holder objects; dropPanels lets go of both kinds.
 */
#include "Game/GUIs/City/CityScreens.h"

#include "Engine/GUI/NodePlacing.h"
#include "Engine/GUI/ObjectWithTrainDialog.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/DataMessage.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Effects/SeedResourcesEffect.h"
#include "Game/GUIs/Battle/GuiFindMatch.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/City/CityGUITopCenter.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/City/CityGUITopRight.h"
#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GUIs/City/ListMapBuildingGUI.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "Game/GUIs/City/WarningGui.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/TabButton.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/ServerNotification.h"
#include "Game/GUIs/Event/EventDailyGiftGUI.h"
#include "Game/GUIs/Event/NewEventGUI.h"
#include "Game/GUIs/Friends/FriendGuiBottomRight.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GUIs/Loading/MaintainGui.h"
#include "Game/GUIs/Login/LoginErrorGui.h"
#include "Game/GUIs/Payment/LevelInvestmentGUI.h"
#include "Game/GUIs/Shop/BuyResDialog.h"
#include "Game/GUIs/Shop/ShopGUI.h"
#include "Game/GUIs/Train/TrainDialogGUI.h"
#include "Game/Map/MapMgr.h"
#include "Game/Screens/GameScreen.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <utility>

namespace {
// Screens and z-orders of the city's GUIs.
constexpr int kCityScreen = 2;
// Used by showWarning alone: the warning goes here when this is the current screen, and to the
// city screen otherwise.
constexpr int kBattleScreen = 1;
// Among the children of one screen the higher value is drawn on top: the chat (7) covers the
// panels (2), the shop (1001) lies just over match finding (1000), and the warning (10000) covers
// both.
constexpr int kHudZOrder = 2;
constexpr int kChatZOrder = 7;
constexpr int kFindMatchZOrder = 1000;
constexpr int kShopZOrder = 1001;
constexpr int kWarningZOrder = 10000;
// The loading curtain and the friend panel share this value, which puts them over the warning as
// well.
constexpr int kTopZOrder = 100000;
constexpr int kDropGoatZOrder = 100000;
constexpr const char* kDropGoatFrame = "event_tet/btn_zz.png";
// The maintenance banner has no member of its own; this name is how a later notice finds the
// earlier banner, so it must be set on each new one.
constexpr const char* kMaintainName = "MaintainGui";
// The name of a winner notice is this colour; the item's is Utility::getColor(kItemColour).
const engine::Color3B kNameColour(255, 216, 0);
constexpr int kItemColour = 6;
// The arrival pulse is found again under this name beside the button, which lets later arrivals
// reuse it.
constexpr const char* kUraniumArrivalName = "uraniumArrival";
// The uranium effect's start on screen 2, and where a small screen (map scale 0.6 or less) has it.
constexpr float kEffectX = 400.f, kEffectY = 240.f;
constexpr float kSmallEffectX = 160.f, kSmallEffectY = 120.f;
// The limit itself counts as small: a map scale of 0.6 or 0.5 starts the effect at 160, 120, and a
// scale of 1 starts it at 400, 240.
constexpr double kSmallMapScale = 0.6;

// The screen is asked for at each use and not stored; the result can be null, so callers test it
// before adding children.
fr::Screen* screen(int id) { return fr::GuiMgr::shared()->getScreen(id); }

engine::Size visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }

// Null is allowed, so callers need not check whether a panel was built. The call is virtual, so a
// panel with its own rule, such as the left part's show permit, can still stay hidden.
void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Visibility and buttons are separate choices: true with false shows the panel for reading while
// its buttons are gone, as a visit and a battle need.
void showPart(CityGuiButtonPart* part, bool shown, bool buttons) {
    if (!part) return;
    part->setVisible(shown);
    part->showButton(buttons);
}

// No tutorial manager counts as no running tutorial, so the chat panel is not held back in that
// case.
bool tutorialRuns() {
    TutorialMgr* tutorial = TutorialMgr::getCurInstance();
    return tutorial && tutorial->isDoing();
}

// Counts references for the raw panel slots. The new object is retained before the old one is
// released, because the old one might hold the last other reference to it. Null empties the slot,
// and setting the same object again changes no count.
template <class T> void keep(T*& slot, T* value) {
    if (value == slot) return;
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

// A tab of the tabbed window: the localised key as its text, the window's page opener on
// selection.
TabButton* clanTab(ClanGUI* window, const char* key, engine::SEL_CallFunc opener) {
    TabButton* tab = TabButton::create();
    if (!tab) return nullptr;
    tab->setText(localizedText(key));
    // The host's `tap` finds a clan tab by its key.
    tab->setName(std::string("tab_") + key);
    // The opener is bound to the window, so it runs as a method of that window when the tab is
    // chosen.
    tab->setCallBack(engine::CallFunc::create(window, opener));
    return tab;
}
} // namespace

CityScreens::~CityScreens() {
    // An ended view must not answer for the city any longer.
    if (CityHudView::isInstalled() && &CityHudView::get() == this) CityHudView::install(nullptr);
    // The raw slots are not released by themselves, so without this call their panels would keep
    // one reference too many.
    dropPanels();
}

// The slots have a general type, and these getters cast without a check. That holds as long as a
// slot is filled with the type its getter names, as the init methods do. An empty slot stays null
// through the cast.
GuiFindMatch* CityScreens::getGuiFindMatch() const { return static_cast<GuiFindMatch*>(guiFindMatch.get()); }
WarningGui* CityScreens::getWarningGui() const { return static_cast<WarningGui*>(warningGui.get()); }
FriendGuiBottomRight* CityScreens::getFriendGui() const { return static_cast<FriendGuiBottomRight*>(friendGui.get()); }
ServerNotification* CityScreens::getServerNotification() const {
    return static_cast<ServerNotification*>(serverNotification.get());
}
ShopGUI* CityScreens::getShopGUI() const { return static_cast<ShopGUI*>(shopGui.get()); }
void CityScreens::setDropGoatButton(engine::Node* button) { dropGoatButton.reset(button); }

void CityScreens::setCityGUITopRight(CityGUITopRight* panel) { keep(cityGUITopRight, panel); }

// Swaps the reference only: a curtain that is replaced here is not taken off its screen, unlike in
// dropPanels.
void CityScreens::setLoadingGui(LoadingGui* curtain) { keep(loadingGui, curtain); }

// Sets all five slots together, so null for one part drops that part; it does not mean leaving it
// as it is.
void CityScreens::setCityGuiParts(CityGuiLeft* left, CityGUIRight* right, CityGUITopLeft* topLeft,
                                  CityGUITopCenter* topCenter, ChatGui* chat) {
    keep(cityGuiLeft, left);
    keep(cityGUIRight, right);
    keep(cityGUITopLeft, topLeft);
    keep(cityGUITopCenter, topCenter);
    keep(chatGui, chat);
}

// Gives up the panels, and can run twice because each slot is null or empty afterwards. The
// curtain is also taken off its parent, and that must come before the release, which may free it.
// For the other panels only the reference goes; one that still has a parent lives on with it.
void CityScreens::dropPanels() {
    if (loadingGui) {
        loadingGui->removeFromParentAndCleanup(true);
        loadingGui->release();
        loadingGui = nullptr;
    }
    setCityGUITopRight(nullptr);
    setCityGuiParts(nullptr, nullptr, nullptr, nullptr, nullptr);
    dropGoatButton.reset();
    shopGui.reset();
    serverNotification.reset();
    friendGui.reset();
    warningGui.reset();
    guiFindMatch.reset();
}

// ---- the loading curtain ------------------------------------------------------------------

bool CityScreens::isCurtainClosed() const { return loadingGui && loadingGui->isClosed(); }

// A missing curtain counts as open and not as closed, so code waiting for a clear view is not held
// up when there is none.
bool CityScreens::isCurtainOpen() const { return !loadingGui || loadingGui->isOpen(); }

void CityScreens::openCurtain() {
    if (loadingGui) loadingGui->openCloud();
}

// False means there is no curtain and the selector will not be called, so the caller must carry on
// by itself.
bool CityScreens::closeCurtain(engine::SEL_CallFunc selector, engine::Ref* target) {
    if (!loadingGui) return false;
    loadingGui->closeCloudWithCallBack(selector, target);
    return true;
}

// ---- what the replies and the model ask of the panels -----------------------------------------

void CityScreens::loadSingleMap() {
    if (GuiFindMatch* findMatch = getGuiFindMatch()) findMatch->loadSingleMap();
}

void CityScreens::resetSingleMap() {
    if (GuiFindMatch* findMatch = getGuiFindMatch()) findMatch->resetSingleMap();
}

void CityScreens::removeMemberChat(int userId) {
    if (chatGui) chatGui->removeMemberChat(userId);
}

void CityScreens::showInboxNotice(int count) {
    if (cityGUITopLeft) cityGUITopLeft->showInboxNotice(count);
}

// The result tells the caller whether the right panel took the item; false means no flight was
// started.
bool CityScreens::flyItemToRightPanel(DataInventoryItem* item, const engine::Vec2& from) {
    if (!cityGUIRight) return false;
    cityGUIRight->getItemEffect(item, from);
    return true;
}

// ---- the chat panel, as the replies fill it ----------------------------------------------

bool CityScreens::hasChatPanel() const { return chatGui != nullptr; }

// Takes the list by value and moves it on. Like the chat methods after it, it uses the panel held
// here, and the content is lost if the panel does not exist yet.
void CityScreens::keepClanHistory(std::vector<DataChat> history) {
    if (chatGui) chatGui->keepClanHistory(std::move(history));
}

void CityScreens::onGetRequestTroop(const std::vector<DataChat>& requests) {
    if (chatGui) chatGui->onGetRequestTroop(requests);
}

void CityScreens::onGetNewChat(const CmdReceivedClanChatMsg& reply) {
    if (chatGui) chatGui->onGetNewChat(reply);
}

void CityScreens::onGetNewShare(const CmdReceivedClanChatMsg& reply) {
    if (chatGui) chatGui->onGetNewShare(reply);
}

void CityScreens::onGetNewRequest(const CmdReceiveRequestTroopMsg& reply) {
    if (chatGui) chatGui->onGetNewRequest(reply);
}

void CityScreens::onGetDonateTroopMsg(const CmdReceiveDonatedTroopMsg& reply) {
    if (chatGui) chatGui->onGetDonateTroopMsg(reply);
}

void CityScreens::removeAllDataChat() {
    if (chatGui) chatGui->removeAllDataChat();
}

void CityScreens::setChatMode(int mode) {
    if (chatGui) chatGui->setMode(mode);
}

void CityScreens::setChatClan(const std::string& name, int avatar) {
    if (chatGui) chatGui->setClan(name, avatar);
}

void CityScreens::hideChatJoinClan() {
    if (chatGui) chatGui->hideJoinClan();
}

void CityScreens::showChatNewMessageMark(bool show) {
    if (chatGui) chatGui->showNewMessageMark(show);
}

// ---- building, showing and hiding the panels ----------------------------------------------

void CityScreens::initCityGui() {
    // Parts given before (setCityGuiParts) are kept; the rest are made here, in this order.
    CityGuiLeft* left = cityGuiLeft ? cityGuiLeft : CityGuiLeft::create();
    CityGUIRight* right = cityGUIRight ? cityGUIRight : CityGUIRight::create();
    CityGUITopLeft* topLeft = cityGUITopLeft ? cityGUITopLeft : CityGUITopLeft::create();
    CityGUITopCenter* topCenter = cityGUITopCenter ? cityGUITopCenter : CityGUITopCenter::create();
    CityGUITopRight* topRight = cityGUITopRight ? cityGUITopRight : CityGUITopRight::create();
    ChatGui* chat = chatGui ? chatGui : ChatGui::create();
    // Parts that were already held go back in unchanged, as keep skips an equal pointer; new ones
    // gain their reference here, before they are set up.
    setCityGuiParts(left, right, topLeft, topCenter, chat);
    setCityGUITopRight(topRight);

    fr::Screen* city = screen(kCityScreen);
    const engine::Size visible = visibleSize();
    // Also runs for parts handed in earlier, so the caller need not have set them up. A part that
    // could not be made is skipped and the others still appear.
    CityGuiButtonPart* parts[] = {left, right, topLeft, topCenter, topRight};
    for (CityGuiButtonPart* part : parts) {
        if (!part) continue;
        part->initGUI();
        fr::putUnder(city, part, kHudZOrder);
    }
    // Sizes are read after initGUI, since the layout loaded there can change them. The position is
    // taken as the lower-left corner: in a view 960 wide, a right part 300 wide gets x = 660 and
    // ends at the edge. The side parts keep their own height, while the top ones are pushed up
    // against the upper edge.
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

    // This slot is a raw pointer outside setCityGuiParts, so the reference is taken by hand here
    // and given back in dropPanels.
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

    // The start position is minus the background's width: with a background of 400 the panel sits
    // at x = -400, just beyond the left edge. Without a background the width is 0 and the panel
    // starts at x = 0.
    if (chat) {
        chat->initGUI();
        fr::putUnder(city, chat, kChatZOrder);
        // Out of sight to the left until it slides in.
        chat->setPosition(engine::Vec2(-sizeOf(chat->getBackground()).width, chat->getPositionY()));
    }

    // The banner is made and set up once, while its parent and position below are renewed on each
    // call.
    if (!serverNotification) {
        if (ServerNotification* banner = ServerNotification::create()) {
            banner->initGUI();
            serverNotification.reset(banner);
        }
    }
    if (ServerNotification* banner = getServerNotification()) {
        fr::putUnder(city, banner, kHudZOrder);
        // The banner hangs under the top-centre panel, or under the upper edge if that panel is
        // missing. With a view 640 high, a panel 80 high stands at y = 560, and a banner 40 high
        // then gets y = 540. This is why the top-centre panel must be placed first.
        const float below = topCenter ? topCenter->getPositionY() : visible.height;
        banner->setPosition(engine::Vec2(visible.width / 2, below - banner->getPanelSize().height / 2));
    }
}

// The left part keeps its place and shows or hides its buttons (each by its own rule); the right
// part shows or hides whole.
void CityScreens::showCityGUI(bool show) {
    // The left part's own visibility is not touched here, which is why showAllGuis sets it visible
    // before calling this.
    if (cityGuiLeft) cityGuiLeft->showButton(show);
    setShown(cityGUIRight, show);
}

// With show false only the two side parts go and the rest stay as they are. With show true in edit
// mode the sides are hidden and nothing else changes; outside it the three top panels come as
// well, and the chat joins them if no tutorial runs.
void CityScreens::showAllCityGUI(bool show) {
    // Neither side part while the layout editor holds the city.
    const bool sides = show && !GameDataMgr::isEditMode;
    setShown(cityGuiLeft, sides);
    setShown(cityGUIRight, sides);
    if (!show) return;
    if (!GameDataMgr::isEditMode) {
        setShown(cityGUITopLeft, true);
        setShown(cityGUITopCenter, true);
        setShown(cityGUITopRight, true);
    }
    if (!GameDataMgr::isEditMode && !tutorialRuns()) setShown(chatGui, true);
}

void CityScreens::showAllGuis() {
    showPart(cityGUITopLeft, true, true);
    setShown(cityGUITopCenter, true);
    showPart(cityGUITopRight, true, true);
    // Up again after a drag hid it (the tutorial's permit still holds it back).
    setShown(cityGuiLeft, true);
    showCityGUI(true);
    if (!tutorialRuns()) setShown(chatGui, true);
}

// The left part loses its buttons but stays visible as a node, because showCityGUI handles it that
// way; the other panels are hidden whole.
void CityScreens::hidePanels() {
    engine::Node* parts[] = {cityGUITopLeft, cityGUITopCenter, cityGUITopRight, chatGui};
    for (engine::Node* part : parts) setShown(part, false);
    showCityGUI(false);
}

// The friend panel is detached rather than hidden, and without cleanup, so the same object can be
// put back by initFriendGui at the next visit.
void CityScreens::hideCityExtras() {
    if (ServerNotification* banner = getServerNotification()) banner->stop();
    setShown(dropGoatButton.get(), false);
    if (friendGui) friendGui->removeFromParentAndCleanup(false);
}

void CityScreens::showVisitParts() {
    showPart(cityGUITopLeft, true, false);
    showPart(cityGUITopRight, true, false);
}

void CityScreens::showFriendPanel() { setShown(friendGui.get(), true); }

// Can be called repeatedly: the panel is made once, and one that already has a parent is left
// alone, since a node must not be added to a second parent. If the city screen is missing the
// panel is still kept, and a later call attaches it.
void CityScreens::initFriendGui() {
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

void CityScreens::showFriendPanelWith(int userId) {
    if (FriendGuiBottomRight* friends = getFriendGui()) friends->showGuiWithPlayer(userId);
}

// Hides or shows single controls inside the panels, so the panels themselves must be shown by
// other calls for a true to be seen.
void CityScreens::setShowInTutorial(bool show) {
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
        // The badge needs an end time still ahead: at time 1000 a value of 1500 shows it, while
        // 1000 or 900 does not. Without player data it stays hidden.
        const bool dealAhead = data && Utility::getCurTime() < data->myInfo.timeI;
        setShown(cityGUITopRight->dealBadge, show && dealAhead);
    }
}

// The button is built on the first call; later ones only show it again and set whether it can be
// pressed.
void CityScreens::showDropGoatButton(bool enabled) {
    if (!dropGoatButton) {
        fr::Button* button = fr::Button::createWithFrameName("", kDropGoatFrame);
        if (!button) {
            // A missing picture is logged and a plain button takes its place, so the function
            // stays reachable.
            engine::log("CityMgr: no picture %s for the drop-goat button", kDropGoatFrame);
            button = fr::Button::create();
        }
        if (!button) return;
        button->addTargetWithActionForControlEvents(CityMgr::getInstance(),
                                                    control_selector(CityMgr::onClickDropGoatButton),
                                                    engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        const engine::Size size = button->getContentSize();
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        // Places the button by its centre in the lower right corner. With a view 960 wide, a
        // button of 100 by 80 and a border of 10, the centre is at x = 960 - 50 - 10 = 900 and y =
        // 10 + 40 = 50.
        button->setPosition(engine::Vec2(visible.width - size.width / 2 - BORDER_SIZE, BORDER_SIZE + size.height / 2));
        if (LabelBM* label = LabelBM::create(localizedText("DROP_GOAT"), FONT_TYPE_0, size.width,
                                             engine::TextHAlignment::CENTER)) {
            // The label is a child, so its position counts from the button's lower-left corner:
            // centred, and above the top edge by the border times the map scale.
            label->setPosition(
                engine::Vec2(size.width / 2, size.height + BORDER_SIZE * static_cast<float>(MapMgr::scale)));
            button->addChild(label);
        }
        if (fr::Screen* city = screen(kCityScreen)) city->addChild(button, kDropGoatZOrder);
        setDropGoatButton(button);
    }
    dropGoatButton->setVisible(true);
    // The slot accepts other nodes through setDropGoatButton; such a node is shown, but has no
    // enabled state to set.
    if (auto* button = dynamic_cast<fr::Button*>(dropGoatButton.get())) button->setEnabled(enabled);
}

// Sets up the panels for the state being entered. Hiding and showing run through CityMgr rather
// than directly here, and the cases then add what their state keeps. A state without a case leaves
// the panels as they are.
void CityScreens::enterState(int state, int previous) {
    using namespace GameState;
    CityMgr* city = CityMgr::getInstance();
    switch (state) {
    case kOwnCity:
        // The first log-in and the layout editor come without GUIs to take down.
        if (previous != kBeforeLogin && previous != kLayoutEditing) city->hideAllGuis();
        // Comes after the hiding above, so the panels of the own city have the last word.
        city->showAllGuis();
        break;
    case kAttack:
    case kSinglePlayer:
    case kRockMaze:
    case kFriendly:
    case kIslandList:
        city->hideAllGuis();
        // The resources stay in sight during a battle; what buys more does not.
        showPart(cityGUITopRight, true, false);
        break;
    case kVisit:
        city->hideAllGuis();
        // The friend panel and the ticker follow the general hiding, since hideCityExtras takes
        // down both.
        city->showFriendGuis();
        if (ServerNotification* banner = getServerNotification()) banner->showNotification();
        break;
    case kReplay:
    case kWorldMap:
    case kIsland:
    case kScouting: city->hideAllGuis(); break;
    case kClanWarMap:
        city->hideAllGuis();
        // The chat is brought back after the general hiding, so clan members can talk over the war
        // map.
        setShown(chatGui, true);
        break;
    // Only the chat is hidden; there is no general hiding in these two states, so other panels
    // keep what the previous state left.
    case kClanWarAttack:
    case kClanWarReplay: setShown(chatGui, false); break;
    default: break;
    }
}

void CityScreens::stateEntered(int state, int) {
    // The own city's ticker starts once its background is there.
    if (state != GameState::kOwnCity) return;
    // A visit needs no start here, because enterState has already started its ticker.
    if (ServerNotification* banner = getServerNotification()) banner->showNotification();
}

// ---- the shop ---------------------------------------------------------------------------------

void CityScreens::initShop() {
    if (!shopGui) shopGui.reset(ShopGUI::create());
}

// The page is opened before the scroll, so that the scroll applies to the resource entries.
// Nothing happens if initShop has not run.
void CityScreens::showShopBuyRes(int entry) {
    if (ShopGUI* shop = getShopGUI()) {
        shop->showBuyRes(nullptr, 0);
        shop->scrollTo(entry);
    }
}

void CityScreens::addBuilding(MapObject* object) { ShopGUI::addBuilding(object); }

// Attaches or detaches the shop but does not make it, so initShop must come first. Hiding drops it
// from the screen without cleanup while the slot keeps it, and showing it again reuses the same
// object. A shop already on the city screen is not added twice.
void CityScreens::showShop(bool show) {
    ShopGUI* shop = getShopGUI();
    if (show) {
        fr::Screen* city = screen(kCityScreen);
        if (shop && city && shop->getParent() != city) fr::putUnder(city, shop, kShopZOrder);
        return;
    }
    if (shop) shop->removeFromParentAndCleanup(false);
}

// False tells the caller that there is no top-right panel to open the page from.
bool CityScreens::showAddG() {
    if (!cityGUITopRight) return false;
    cityGUITopRight->showAddG();
    return true;
}

// ---- the panels' contents -----------------------------------------------------------------------

void CityScreens::tickHud() {
    // The curtain advances here and not in tickCityPanels, so it can move even when the city's own
    // panels are not ticked.
    if (cityGUITopRight) cityGUITopRight->updateData();
    if (loadingGui) loadingGui->loop();
}

void CityScreens::tickCityPanels() {
    if (cityGUITopCenter) cityGUITopCenter->loop();
    if (cityGUITopLeft) cityGUITopLeft->updateData();
}

void CityScreens::refreshResourceCaptions() {
    // Only raises a flag on the panel; several requests in a row therefore cost no more than one.
    if (cityGUITopRight) cityGUITopRight->refreshCapacity = true;
}

void CityScreens::setShieldTime(long long endTime) {
    if (cityGUITopCenter) cityGUITopCenter->setShieldTime(endTime);
}

void CityScreens::showLevelUpEffect(int level) {
    if (cityGUITopLeft) cityGUITopLeft->showEffectLevelUp(level);
}

void CityScreens::openGiftForUseG() {
    if (cityGUITopLeft) cityGUITopLeft->openGiftForUseG();
}

void CityScreens::showTopLeftButtons(bool show) {
    if (cityGUITopLeft) cityGUITopLeft->showButton(show);
}

void CityScreens::hideNotify(const std::string& key) {
    if (cityGUITopLeft) cityGUITopLeft->hideNotify(key);
}

void CityScreens::showTopRightNotify(const std::string& key) {
    if (cityGUITopRight) cityGUITopRight->showNotify(key);
}

void CityScreens::addChatMessage(int kind, const std::string& text) {
    if (chatGui) chatGui->addMessage(kind, text);
}

void CityScreens::clearEventNotices() { NewEventGUI::getInstance()->clearMessages(); }

void CityScreens::resetEventNotices() { NewEventGUI::getInstance()->resetData(); }

void CityScreens::addEventNotice(const DataMessage& notice) {
    NewEventGUI* notices = NewEventGUI::getInstance();
    // The count is taken before the notice is added, so it serves as the new one's index: with
    // three stored, the new one gets 3. The notice is stored even if there is no top-left panel to
    // show its picture.
    const int index = static_cast<int>(notices->getMessages().size());
    notices->addMessage(notice);
    if (cityGUITopLeft) cityGUITopLeft->getImage(notice, index);
}

void CityScreens::showUraniumEffect(int amount) {
    fr::Screen* city = screen(kCityScreen);
    if (!city) return;
    engine::Sprite* sprite = engine::Sprite::create(CityMgr::kUraniumEffectPicture);
    // If the picture cannot be loaded an empty sprite stands in, so the amount is still shown and
    // the sequence still reaches its callback.
    if (!sprite) sprite = engine::Sprite::create();
    const bool small = MapMgr::scale <= kSmallMapScale;
    sprite->setPosition(small ? engine::Vec2(kSmallEffectX, kSmallEffectY) : engine::Vec2(kEffectX, kEffectY));
    sprite->setScale(0.f);
    if (LabelBM* label = LabelBM::create("x" + Utility::standardNumber(amount), FONT_TYPE_2)) {
        const engine::Size size = sprite->getContentSize();
        label->setPosition(engine::Vec2(size.width / 2, 0));
        sprite->addChild(label);
    }
    city->addChild(sprite);
    // Without a uranium button the target stays the sprite's own position, and the move step just
    // waits in place.
    engine::Vec2 target = sprite->getPosition();
    engine::Node* button = cityGUIRight ? cityGUIRight->getUraniumButton() : nullptr;
    // The button's position counts from its own parent, so it goes through world coordinates into
    // those of the city screen, where the sprite lives.
    if (button && button->getParent())
        target = city->convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()));
    // Runs for 1.4 s in all: 0.2 to grow to full size, 0.2 to shrink to 0.8, 0.8 to fly and 0.2 to
    // shrink to 0.2. The callback looks the city up again at the end, because it may be gone by
    // then, and hands over the sprite that has arrived.
    sprite->runAction(engine::Sequence::create({
        engine::ScaleTo::create(0.2f, 1.0f),
        engine::ScaleTo::create(0.2f, 0.8f),
        engine::MoveTo::create(0.8f, target),
        engine::ScaleTo::create(0.2f, 0.2f),
        engine::CallFuncN::create([](engine::Node* node) {
            if (CityMgr* cityMgr = CityMgr::getCurInstance()) cityMgr->onEffectComplete(node, node);
        }),
    }));
}

void CityScreens::uraniumEffectArrived(engine::Node* sprite) {
    // The sprite goes first, so it also disappears when there is no button to pulse.
    if (sprite) sprite->removeFromParent();
    engine::Node* button = cityGUIRight ? cityGUIRight->getUraniumButton() : nullptr;
    engine::Node* host = button ? button->getParent() : nullptr;
    if (!host) return;
    // Beside the button, not on it: the pulse holds the button, and a child holding its parent
    // would never be freed.
    auto* pulse = dynamic_cast<SeedResourcesEffect*>(host->getChildByName(kUraniumArrivalName));
    if (!pulse) {
        pulse = new SeedResourcesEffect();
        pulse->setName(kUraniumArrivalName);
        pulse->create(button);
        host->addChild(pulse);
        // The object starts with one reference from new and gains another from its host; giving up
        // the first leaves the host as owner.
        pulse->release();
    }
    // Runs for a new pulse and a reused one alike, so a second arrival starts the effect again
    // without a second object.
    pulse->runEffect();
}

// ---- the ticker ---------------------------------------------------------------------------------

int CityScreens::serverNoticeQueueLength() const {
    ServerNotification* banner = getServerNotification();
    // -1 means there is no banner, which a caller can tell from 0 for an empty queue.
    return banner ? static_cast<int>(banner->getQueueLength()) : -1;
}

void CityScreens::addWinnerNotice(const std::string& name, const std::string& itemName) {
    ServerNotification* banner = getServerNotification();
    if (!banner) return;
    // The server's name goes in last, so nothing in it is taken for a placeholder.
    std::string text = localizedText("NOTIFICATION_ROSE_EVENT");
    CStringUtils::replace(text, "@PARAM2", itemName);
    // With the name put in first, a player called @PARAM2 would be shown as the item's name; in
    // this order that text stays as it is.
    CStringUtils::replace(text, "@PARAM1", name);
    LabelBM* label = banner->addText(text);
    if (!label) return;
    // The colour is found by matching the text, so an empty name or item has nothing to match and
    // is skipped.
    if (!name.empty()) label->setColorSegment(kNameColour, name);
    if (!itemName.empty()) label->setColorSegment(Utility::getColor(kItemColour), itemName);
}

// ---- windows the controller opens ---------------------------------------------------------------

void CityScreens::showWarning(long long seconds) {
    // One warning: a second notice takes the first one's place.
    if (warningGui) warningGui->removeFromParentAndCleanup(true);
    WarningGui* warning = WarningGui::create();
    // Also runs when no warning could be made, which clears the slot of the one just taken off the
    // screen.
    warningGui.reset(warning);
    if (!warning) return;
    warning->initGui();
    warning->setAttackingTime(seconds);
    fr::GuiMgr* guis = fr::GuiMgr::shared();
    fr::Screen* target = guis->getCurrentScreenId() == kBattleScreen ? screen(kBattleScreen) : screen(kCityScreen);
    if (target) target->addChild(warning, kWarningZOrder);
}

// Can be called without a warning up. Emptying the slot alone would leave the window on its
// screen, hence the removal first.
void CityScreens::removeWarning() {
    if (warningGui) warningGui->removeFromParentAndCleanup(true);
    warningGui.reset();
}

void CityScreens::showMaintenance(int seconds, const std::string& text) {
    fr::Screen* game = screen(kCityScreen);
    if (!game) return;
    // A later notice replaces the banner rather than running a second count-down over it.
    while (engine::Node* old = game->getChildByName(kMaintainName)) old->removeFromParentAndCleanup(true);
    MaintainGui* banner = MaintainGui::create();
    if (!banner) return;
    // Without the name the next notice would not find this banner, and two count-downs would run
    // on the screen.
    banner->setName(kMaintainName);
    game->addChild(banner);
    banner->setTimeRemain(seconds, text);
}

// A popup dialog closes by its own remove, and is therefore tried before the general node case.
// Null, or an object that is neither, fails both casts and is ignored.
void CityScreens::closePopup(engine::Ref* d) {
    if (auto* dialog = dynamic_cast<BasePopupDialog*>(d)) {
        dialog->remove();
    } else if (auto* node = dynamic_cast<engine::Node*>(d)) {
        node->removeFromParentAndCleanup(true);
    }
}

// Reading the request also clears it: after one request the first call gives true and the next
// gives false, so one sweep follows.
bool CityScreens::takeTextureSweep() {
    if (!BasePopupDialog::clearCache) return false;
    BasePopupDialog::clearCache = false;
    return true;
}

void CityScreens::showClanWindow(int clanId) {
    ClanGUI* window = ClanGUI::getInstance();
    if (!window) return;
    window->resetGui();
    window->showTutorialButton(true);
    // The window is shared between openings, so the clan shown is emptied before the new id goes
    // in; otherwise the previous clan's details would remain beside it. This must precede the tab
    // selection, whose page opener may read it.
    window->clanShown = ClanInfoStruct();
    window->clanShown.id = clanId;
    window->addTab(clanTab(window, "BUTTON_CLAN", callfunc_selector(ClanGUI::showClanDetail)));
    window->addTab(clanTab(window, "MY_CLAN_DETAIL", callfunc_selector(ClanGUI::showMyClanMember)));
    window->selectTab(1);
    window->startDialog();
}

void CityScreens::showMyClanWindow() {
    ClanGUI* window = ClanGUI::getInstance();
    if (!window) return;
    window->resetGui();
    GameDataMgr* data = GameDataMgr::getInstance();
    // An id above 0 means the player is in a clan. Members get their clan's two pages and others
    // get joining and founding; the search tab follows in both cases, so there are three tabs
    // either way.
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

void CityScreens::showTrainTroop(ObjectWithTrainDialog* object) {
    TrainDialogGUI* dialog = TrainDialogGUI::getInstance();
    // The building is set even when the dialog is already up, so pressing another one switches the
    // open dialog instead of starting it twice.
    dialog->setBuilding(object);
    if (!dialog->isShowing()) dialog->startDialog();
}

void CityScreens::hideTrainTroop() {
    // Asks for the current instance, which can be null, so closing does nothing when there is no
    // dialog.
    if (TrainDialogGUI* dialog = TrainDialogGUI::getCurInstance()) dialog->closeDialog();
}

void CityScreens::saveTrainingData() { TrainDialogGUI::getInstance()->sendData(); }

void CityScreens::showLoginError() { LoginErrorGui::getInstance()->startDialog(); }

void CityScreens::showLevelInvestment() { LevelInvestmentGUI::getInstance()->startDialog(); }

void CityScreens::showDailyGift(const std::string& titleKey, const std::string& textKey,
                                const std::vector<DataInventoryItem>& gifts) {
    if (EventDailyGiftGUI* window = EventDailyGiftGUI::getInstance()) window->startDialog(titleKey, textKey, gifts);
}

// Does nothing without an editor. A slot of 0 or more is a layout being edited and ends through
// finishSort; a negative slot ends the plain sort mode.
void CityScreens::endSortMode() {
    SortBuildingGUI* editor = SortBuildingGUI::getCurInstance();
    if (!editor) return;
    // A layout's edit also takes its tray off the screen.
    if (editor->getSlot() >= 0)
        editor->finishSort();
    else
        editor->endSortMode();
}

void CityScreens::saveLayout() { ListMapBuildingGUI::saveCurrentData(); }

void CityScreens::startGameScreenUpdate() {
    // The cast gives null if the screen is missing or of another kind, and then no update is
    // started.
    if (auto* game = dynamic_cast<GameScreen*>(fr::GuiMgr::shared()->getScreen(kCityScreen))) game->startUpdate();
}

bool CityScreens::isBuyResOfferUp() const {
    BuyResDialog* dialog = BuyResDialog::getCurInstance();
    // An existing dialog is not enough: it must also be running, which a node is only while it is
    // part of the active scene.
    return dialog != nullptr && dialog->isRunning();
}

// Gives the button of an existing dialog even if it is not on screen, so isBuyResOfferUp has to be
// asked separately.
engine::Node* CityScreens::buyResAcceptButton() const {
    BuyResDialog* dialog = BuyResDialog::getCurInstance();
    return dialog ? dialog->getAcceptControl() : nullptr;
}

#pragma once
// What the city controller and the code below the screens ask of the city's head-up display:
// its panels, the loading curtain, the match-finding window, the chat panel, the shop and the
// friend panel. Installed by the screens at launch; neutral (nothing shown, neutral answers)
// until then.
#include "Engine/Utility/GameProvider.h"
#include "Game/Data/DataChat.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <string>
#include <vector>

class CmdReceiveDonatedTroopMsg;
class CmdReceiveRequestTroopMsg;
class CmdReceivedClanChatMsg;
struct DataInventoryItem;
struct DataMessage;
class MapObject;
class ObjectWithTrainDialog;
namespace engine {
class Node;
}

class CityHudView : public GameProvider<CityHudView> {
public:
    virtual ~CityHudView() = default;

    // ---- the loading curtain ---------------------------------------------------------------
    // The clouds cover the screen (from the start of a close until the next open).
    virtual bool isCurtainClosed() const { return false; }
    // The clouds have slid apart; with no curtain nothing is in the way.
    virtual bool isCurtainOpen() const { return true; }
    virtual void openCurtain() {}
    // Closes the clouds; `selector` runs on `target` once they have met. False, with nothing run,
    // when there is no curtain: the caller goes on at once.
    virtual bool closeCurtain(engine::SEL_CallFunc, engine::Ref*) { return false; }

    // ---- What the replies and the model ask of the panels ---------------------------------
    // The match-finding window's single-player map list.
    virtual void loadSingleMap() {}
    virtual void resetSingleMap() {}
    // The chat panel forgets a member who left.
    virtual void removeMemberChat(int) {}
    // The top-left panel: the count of new attacks on the inbox button.
    virtual void showInboxNotice(int) {}
    // The item's picture flies from `from` (world coordinates) to the right-hand panel; false when
    // that panel is not there.
    virtual bool flyItemToRightPanel(DataInventoryItem*, const engine::Vec2&) { return false; }

    // ---- the chat panel, as the replies fill it ---------------------------------------------
    // There is a chat panel to keep the clan's lines.
    virtual bool hasChatPanel() const { return false; }
    // The history waits for the open troop requests, which merge with it.
    virtual void keepClanHistory(std::vector<DataChat>) {}
    virtual void onGetRequestTroop(const std::vector<DataChat>&) {}
    virtual void onGetNewChat(const CmdReceivedClanChatMsg&) {}
    virtual void onGetNewShare(const CmdReceivedClanChatMsg&) {}
    virtual void onGetNewRequest(const CmdReceiveRequestTroopMsg&) {}
    virtual void onGetDonateTroopMsg(const CmdReceiveDonatedTroopMsg&) {}
    virtual void removeAllDataChat() {}
    // The panel's mode (a join answer sets 2).
    virtual void setChatMode(int) {}
    // The clan's name and avatar on the panel's clan tab.
    virtual void setChatClan(const std::string&, int) {}
    virtual void hideChatJoinClan() {}
    virtual void showChatNewMessageMark(bool) {}

    // ---- building, showing and hiding the panels (the city controller's) ------------------
    // The head-up display parts in their corners of screen 2 (parts given before are kept), the
    // loading curtain, the match-finding window, the chat panel and the ticker.
    virtual void initCityGui() {}
    // The left and right parts.
    virtual void showCityGUI(bool) {}
    // The left and right parts; when showing, the top parts outside the layout editor and the
    // chat panel outside the editor and the tutorial.
    virtual void showAllCityGUI(bool) {}
    // Every part with its buttons; the chat panel unless the tutorial runs.
    virtual void showAllGuis() {}
    // hideAllGuis in two steps around the controller's own: first every part and the chat panel,
    // then the ticker stops, the drop-goat button hides and the friend panel leaves.
    virtual void hidePanels() {}
    virtual void hideCityExtras() {}
    // A visited city: the top-left and top-right parts without their buttons; then the friend
    // panel shown (after initFriendGui).
    virtual void showVisitParts() {}
    virtual void showFriendPanel() {}
    // The friend panel at the bottom right of screen 2, made on first use.
    virtual void initFriendGui() {}
    // The friend panel on that player.
    virtual void showFriendPanelWith(int) {}
    // What the tutorial lets the player see.
    virtual void setShowInTutorial(bool) {}
    // The drop-goat button at the top right, made on first use (its click goes to the city
    // controller's onClickDropGoatButton).
    virtual void showDropGoatButton(bool) {}
    // The panels let go (the controller ends): the curtain leaves its screen.
    virtual void dropPanels() {}

    // What a new game state shows of the panels, before and after the controller's own part.
    virtual void enterState(int, int) {}
    virtual void stateEntered(int, int) {}

    // ---- the shop ----------------------------------------------------------------------------
    // Made once and kept for the whole run.
    virtual void initShop() {}
    // On screen 2 over the city, or away.
    virtual void showShop(bool) {}
    // The resource panel's G shop; false when there is no panel.
    virtual bool showAddG() { return false; }
    // The shop shows its resources page, scrolled to that entry.
    virtual void showShopBuyRes(int) {}
    // A new object on the map to be placed (from the shop or the inventory): moving, selected and
    // in view; the shop goes.
    virtual void addBuilding(MapObject*) {}

    // ---- the panels' contents ---------------------------------------------------------------
    // The per-tick refreshes: the resource panel and the curtain, then (a city shown) the top
    // centre and the top left.
    virtual void tickHud() {}
    virtual void tickCityPanels() {}
    // The resource captions are built again on their next refresh.
    virtual void refreshResourceCaptions() {}
    virtual void setShieldTime(long long) {}
    virtual void showLevelUpEffect(int) {}
    virtual void openGiftForUseG() {}
    // The top-left panel's buttons.
    virtual void showTopLeftButtons(bool) {}
    virtual void hideNotify(const std::string&) {}
    // The resource panel's mark on a button (by its name).
    virtual void showTopRightNotify(const std::string&) {}
    virtual void addChatMessage(int, const std::string&) {}
    // The event notices of the message list, each with its picture asked for by the top left.
    virtual void clearEventNotices() {}
    virtual void resetEventNotices() {}
    virtual void addEventNotice(const DataMessage&) {}
    // The uranium flying from the middle of screen 2 to the uranium button, and its arrival.
    virtual void showUraniumEffect(int) {}
    virtual void uraniumEffectArrived(engine::Node*) {}

    // ---- the ticker --------------------------------------------------------------------------
    // The texts waiting; -1 when there is no ticker.
    virtual int serverNoticeQueueLength() const { return -1; }
    // "NOTIFICATION_ROSE_EVENT" for a player and an item, both coloured.
    virtual void addWinnerNotice(const std::string&, const std::string&) {}

    // ---- windows the controller opens ------------------------------------------------------
    // The attack warning with the elapsed attack time (one at a time), and its end.
    virtual void showWarning(long long) {}
    virtual void removeWarning() {}
    // The maintenance count-down banner on the game screen (one at a time).
    virtual void showMaintenance(int, const std::string&) {}
    // Closes a listed popup dialog (a plain node leaves its parent).
    virtual void closePopup(engine::Ref*) {}
    // The dialogs closed since the last ask want the unused textures swept (asked once).
    virtual bool takeTextureSweep() { return false; }
    // The tabbed clan window on a clan's detail and members, or on the own clan (joining or
    // creating one without); searching either way.
    virtual void showClanWindow(int) {}
    virtual void showMyClanWindow() {}
    // The training window on this object (opened unless it is up already), and its closing.
    virtual void showTrainTroop(ObjectWithTrainDialog*) {}
    virtual void hideTrainTroop() {}
    // The training window's queues go to the server (the application leaves).
    virtual void saveTrainingData() {}
    virtual void showLoginError() {}
    virtual void showLevelInvestment() {}
    virtual void showDailyGift(const std::string&, const std::string&, const std::vector<DataInventoryItem>&) {}
    // The layout editor ends its sort mode; the saved layouts keep the city's.
    virtual void endSortMode() {}
    virtual void saveLayout() {}
    // The game screen starts its per-frame update.
    virtual void startGameScreenUpdate() {}
    // The shortfall offer is up, and its accept button (null when it has none).
    virtual bool isBuyResOfferUp() const { return false; }
    virtual engine::Node* buyResAcceptButton() const { return nullptr; }
};

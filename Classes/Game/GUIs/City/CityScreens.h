/*
 * Gathers the city's panels in one object, so that code holding only a CityHudView can drive them
 * and code that needs a particular panel can fetch it by type. Calls through the view arrive at
 * the overrides below, which work on the stored panel pointers. Those pointers are the shared
 * state: the setters, initCityGui and showDropGoatButton fill them, and the getters hand them out
 * unchecked, so a caller must expect null. Code that must not create the screens by asking goes
 * through getCurInstance and tests the result, as LayoutEditorScreen does.
 */
#pragma once
// The city's screens behind CityHudView: the head-up display parts, the chat panel, the loading
// curtain, the match-finding window, the shop, the friend panel, the ticker, the attack warning and
// the drop-goat button, with what each game state shows of them. It keeps the panels it makes;
// the screens and tests reach them here. Made on first use and ended with the process; an ended
// one puts the neutral view back.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Views/CityHudView.h"
#include "engine/nodes/Node.h"

// Names alone are enough for the pointers below. A source file that calls into a panel has to
// include that panel's own header.
class ChatGui;
class CityGUIRight;
class CityGUITopCenter;
class CityGUITopLeft;
class CityGUITopRight;
class CityGuiLeft;
class FriendGuiBottomRight;
class GuiFindMatch;
class LoadingGui;
class ServerNotification;
class ShopGUI;
class WarningGui;

// It has two roles: the view that the rest of the game calls, and a single managed instance. A new
// operation that code outside the screens needs belongs in CityHudView first and is overridden
// here.
class CityScreens : public CityHudView, public ManagerInstance<CityScreens> {
public:
    // The body runs before the RefPtr members are destroyed, so the panels they hold can still be
    // used in it.
    ~CityScreens() override;

    // ---- the panels -------------------------------------------------------------------------
    // Null before initCityGui makes them.
    LoadingGui* getLoadingGui() const { return loadingGui; }
    CityGUITopRight* getCityGUITopRight() const { return cityGUITopRight; }
    CityGuiLeft* getCityGuiLeft() const { return cityGuiLeft; }
    CityGUIRight* getCityGUIRight() const { return cityGUIRight; }
    CityGUITopLeft* getCityGUITopLeft() const { return cityGUITopLeft; }
    CityGUITopCenter* getCityGUITopCenter() const { return cityGUITopCenter; }
    ChatGui* getChatGui() const { return chatGui; }
    // This getter and the four after it are defined in the source file: turning the stored Node
    // back into its own class needs the full class, which is only declared here.
    GuiFindMatch* getGuiFindMatch() const;
    WarningGui* getWarningGui() const;
    FriendGuiBottomRight* getFriendGui() const;
    ServerNotification* getServerNotification() const;
    ShopGUI* getShopGUI() const;
    // Null until showDropGoatButton makes it.
    engine::Node* getDropGoatButton() const { return dropGoatButton.get(); }
    void setDropGoatButton(engine::Node* button);
    // Keeps a reference to the panel or to each part given (null forgets it); initCityGui builds
    // the ones given.
    void setCityGUITopRight(CityGUITopRight* panel);
    void setLoadingGui(LoadingGui* curtain);
    void setCityGuiParts(CityGuiLeft* left, CityGUIRight* right, CityGUITopLeft* topLeft, CityGUITopCenter* topCenter,
                         ChatGui* chat);

    // ---- CityHudView --------------------------------------------------------------------------
    bool isCurtainClosed() const override;
    bool isCurtainOpen() const override;
    void openCurtain() override;
    // The result decides who runs the next step. On false the caller runs it itself, as
    // ListMapBuildingGUI::editMap and useMap do; on true it is left to the curtain, and running it
    // as well would do it twice.
    bool closeCurtain(engine::SEL_CallFunc selector, engine::Ref* target) override;

    void loadSingleMap() override;
    void resetSingleMap() override;
    void removeMemberChat(int userId) override;
    void showInboxNotice(int count) override;
    bool flyItemToRightPanel(DataInventoryItem* item, const engine::Vec2& from) override;

    bool hasChatPanel() const override;
    // Taken by value, so the override owns its list and may move from it. The chat calls below get
    // const references and must copy what they want to keep after the call.
    void keepClanHistory(std::vector<DataChat> history) override;
    void onGetRequestTroop(const std::vector<DataChat>& requests) override;
    void onGetNewChat(const CmdReceivedClanChatMsg& reply) override;
    void onGetNewShare(const CmdReceivedClanChatMsg& reply) override;
    void onGetNewRequest(const CmdReceiveRequestTroopMsg& reply) override;
    void onGetDonateTroopMsg(const CmdReceiveDonatedTroopMsg& reply) override;
    void removeAllDataChat() override;
    void setChatMode(int mode) override;
    void setChatClan(const std::string& name, int avatar) override;
    void hideChatJoinClan() override;
    void showChatNewMessageMark(bool show) override;

    void initCityGui() override;
    void showCityGUI(bool show) override;
    void showAllCityGUI(bool show) override;
    void showAllGuis() override;
    void hidePanels() override;
    void hideCityExtras() override;
    void showVisitParts() override;
    void showFriendPanel() override;
    void initFriendGui() override;
    void showFriendPanelWith(int userId) override;
    void setShowInTutorial(bool show) override;
    void showDropGoatButton(bool enabled) override;
    void dropPanels() override;
    void enterState(int state, int previous) override;
    void stateEntered(int state, int previous) override;

    void initShop() override;
    void showShop(bool show) override;
    void showShopBuyRes(int entry) override;
    void addBuilding(MapObject* object) override;
    bool showAddG() override;

    void tickHud() override;
    void tickCityPanels() override;
    void refreshResourceCaptions() override;
    void setShieldTime(long long endTime) override;
    void showLevelUpEffect(int level) override;
    void openGiftForUseG() override;
    void showTopLeftButtons(bool show) override;
    void hideNotify(const std::string& key) override;
    void showTopRightNotify(const std::string& key) override;
    void addChatMessage(int kind, const std::string& text) override;
    void clearEventNotices() override;
    void resetEventNotices() override;
    void addEventNotice(const DataMessage& notice) override;
    void showUraniumEffect(int amount) override;
    void uraniumEffectArrived(engine::Node* sprite) override;

    int serverNoticeQueueLength() const override;
    void addWinnerNotice(const std::string& name, const std::string& itemName) override;

    void showWarning(long long seconds) override;
    void removeWarning() override;
    void showMaintenance(int seconds, const std::string& text) override;
    void closePopup(engine::Ref* dialog) override;
    bool takeTextureSweep() override;
    void showClanWindow(int clanId) override;
    void showMyClanWindow() override;
    void showTrainTroop(ObjectWithTrainDialog* object) override;
    void hideTrainTroop() override;
    void saveTrainingData() override;
    void showLoginError() override;
    void showLevelInvestment() override;
    void showDailyGift(const std::string& titleKey, const std::string& textKey,
                       const std::vector<DataInventoryItem>& gifts) override;
    void endSortMode() override;
    void saveLayout() override;
    void startGameScreenUpdate() override;
    bool isBuyResOfferUp() const override;
    engine::Node* buyResAcceptButton() const override;

protected:
    // The constructor is protected, so ManagerInstance needs this friendship to make the one
    // object.
    friend class ManagerInstance<CityScreens>;
    CityScreens() = default;

    // These seven are plain pointers: nothing is retained or released by assigning them, so any
    // reference counting has to be written out where they are set and dropped.
    LoadingGui* loadingGui = nullptr;
    CityGUITopRight* cityGUITopRight = nullptr;
    CityGuiLeft* cityGuiLeft = nullptr;
    CityGUIRight* cityGUIRight = nullptr;
    CityGUITopLeft* cityGUITopLeft = nullptr;
    CityGUITopCenter* cityGUITopCenter = nullptr;
    ChatGui* chatGui = nullptr;
    // Held as nodes so that this header needs none of their classes; the getters know them.
    engine::RefPtr<engine::Node> guiFindMatch;
    engine::RefPtr<engine::Node> warningGui;
    engine::RefPtr<engine::Node> friendGui;
    engine::RefPtr<engine::Node> serverNotification;
    engine::RefPtr<engine::Node> shopGui;
    // Handed out as a plain Node, so its getter needs no cast and can stay inline.
    engine::RefPtr<engine::Node> dropGoatButton;
};

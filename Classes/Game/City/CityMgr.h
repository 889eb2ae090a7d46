#pragma once
// The city controller: switches the game state, tells the city's screens (CityHudView) what to
// show, and runs the city's logic tick.
#include "Engine/GUI/CloseCallBack.h"
#include "Engine/Utility/LanguageListener.h"
#include "Game/Data/GameState.h"
#include "Game/Mail/Inbox.h"
#include "Game/Payment/PaymentRecords.h"
#include "Game/Payment/StorePurchases.h"
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

class BuyResCallBack;
class CmdReceiveDailyBonus;
class CmdHarvest;
class CmdReceiveGetPlayerInfo;
class CmdReceiveBuildingInfo;
class CmdReceiveTroopInfo;
class CmdReceiveErrorCode;
class CmdReceiveHolyWater;
class CmdReceiveMedalList;
class CmdReceiveRoseEventInfo;
class CmdReceiveStatueList;
class CmdReceiveTransitionId;
class CmdReceiveTransitionSMS;
class Builder;
class CityKingQueen;
class CityTroop;
struct TroopStruct;
class Eagle;
class Farmer;
class MapObject;
class ObjectWithTrainDialog;
namespace engine {
class CallFunc;
class Node;
} // namespace engine

class CityMgr : public engine::Ref, public CloseCallBack, public LanguageListener, public ManagerInstance<CityMgr> {
public:
    ~CityMgr() override;

    // Sets up the controller and has the screens build the city's GUIs (the loading curtain among
    // them).
    virtual void init();
    // One logic run of the city.
    virtual void loop();

    // Deletes the current city and returns to the player's own home.
    virtual void reLoginGame();
    // Closes the curtain and restarts the game flow for the current user.
    virtual void resetGame();

    // The log-in reply said yes: the start-up requests follow from here.
    virtual void onLoginSuccess();
    // Hands the store's public key for the installed application id (a setting) to the
    // platform's purchase interface and returns it (CityMgrPayments.cpp).
    virtual std::string initGoogleIapHelper();
    // ---- inbox messages and mail (the inbox's, Mail/Inbox.h; CityMgrInbox.cpp) -------------
    // The list's answer comes back to finishGetListMessage.
    virtual void getListMessage();
    void finishGetListMessage(engine::Ref* client, engine::Ref* response);
    bool takeMessageList(const std::string& body);
    bool checkExistMesasge(const std::string& id, const std::string& scope) const;
    int getNewMessageNumber();
    virtual void showNewMessage();
    void addMessageFirstTimeShareFB();
    void removeMessageShareFB();
    void addMessageUpgradeTHEvent(const std::string& text);
    void addMessageForEventNote4();
    virtual void onGetDailyBonus(CmdReceiveDailyBonus* reply);
    static bool openMessageLink(const std::string& link) { return Inbox::openMessageLink(link); }
    virtual void getListMail();
    void sortNewMail();
    int checkTopClanMessage() const;
    void delMail(int mailId);
    void delAllMailWithType(int mailId);
    virtual void receiveGiftInMail(int mailId);
    virtual void receiveUraniumFromInbox();
    int getPendingInboxUranium() const { return inbox.getPendingInboxUranium(); }
    int getPendingInboxMail() const { return inbox.getPendingInboxMail(); }
    virtual void receiveUraniumEffect(int amount);
    void onEffectComplete(engine::Node* node, engine::Node* sprite);
    static constexpr const char* kUraniumEffectPicture = "kho_do/ITEM_201_1.png";
    static constexpr int kTopClanUraniumMail = Inbox::kTopClanUraniumMail;
    static constexpr int kResIslandGiftMail = Inbox::kResIslandGiftMail;
    Inbox& getInbox() { return inbox; }
    // ---- end of inbox messages and mail --------------------------------------------------------
    // A last attack 1..240 s before the server time.
    static constexpr unsigned long long kRecentAttackSeconds = 240;
    static bool isRecentlyAttacked(long long serverTime, long long lastAttack);
    // The trophies' band of 300 as the analytics names it ("600 - 900").
    static constexpr int kTrophyBand = 300;
    static std::string trophyRange(int trophies);
    // The guided tutorial runs up to this step of the own profile.
    static constexpr int kLastTutorialStep = 69;

    // ---- game state, GUIs, shop, popups, messages, clan entry points, training dialog
    //      (CityMgrGuis.cpp) ----------------------------------------------------------------
    // Switches the game state: the replay speed back to 1, the state before remembered, then
    // what the new state shows, hides, resets and loads.
    virtual void setState(int state);
    int getPreviousState() const { return previousState; }

    // The head-up display parts in their corners of screen 2 (parts given before are kept), the
    // loading curtain, the match-finding window, the chat panel and the ticker.
    virtual void initCityGui();
    // The left and right parts.
    virtual void showCityGUI(bool show);
    // The left and right parts; when showing, the top parts outside the layout editor and the
    // chat panel outside the editor and the tutorial.
    virtual void showAllCityGUI(bool show);
    // Every part with its buttons; the chat panel unless the tutorial runs.
    virtual void showAllGuis();
    // Every part and the chat panel, the shop's placement, the map's extra panel, the battle's
    // go-home button, the open dialogs, the ticker, the drop-goat button and the friend panel.
    virtual void hideAllGuis();
    // A visited city: the top-left and top-right parts without buttons, the drop-goat and
    // go-home buttons and the friend panel.
    virtual void showFriendGuis();
    // The friend panel at the bottom right of screen 2, made on first use.
    virtual void initFriendGui();
    // What the tutorial lets the player see.
    virtual void setShowInTutorial(bool show);
    // The drop-goat button at the top right while the goat event runs, made on first use;
    // enabled unless the goat manager says no goat may be dropped now.
    virtual void showDropGoatButton();

    // The shop, made once and kept for the whole run.
    virtual void initShop();
    // On screen 2 over the city with the side parts hidden and the map's touch off, or away.
    virtual void showShop(bool show);
    // A building being placed from the shop goes, with its marker on the map.
    virtual void hideShopGui();

    // The list of open dialogs; no reference is taken.
    void addPopupDialog(engine::Ref* dialog);
    void removePopupDialog(engine::Ref* dialog);
    // Closes every listed dialog other than `except`, then empties the list.
    void hideAllPopup(engine::Ref* except);
    const std::vector<engine::Ref*>& getPopupDialogs() const { return popupDialogs; }

    // The common message box with localised keys, closed by "CLOSE", the controller its close
    // callback.
    virtual void showMessageBox(const std::string& titleKey, const std::string& textKey);
    // The same with ready texts.
    virtual void showMessageBoxCustom(const std::string& title, const std::string& text);
    virtual void showCommingSoon();
    virtual void showNeedJoinClanDialog();
    // The message boxes' close callback: nothing to do either way.
    void callBack() override {}
    void acceptCallBack() override {}

    // The tabbed window on a clan's detail and members.
    virtual void showClanGui(int clanId);
    // The tabbed window on the own clan, or on joining or creating one; searching either way.
    virtual void showMyClanGui();

    // The training window on this object (opened unless it is up already).
    virtual void showTrainTroop(ObjectWithTrainDialog* object);
    virtual void hideTrainTroop();

    // ---- end of game state and GUIs ------------------------------------------------------

    // The server announced a maintenance: a count-down banner on the game screen (one at a time).
    virtual void showTimeToMaintian(int seconds, std::string text);

    // Replies of the main road. Handlers take over the lists they keep (the reply is released
    // when the call returns).
    // Resets the city and takes the reply's objects, grave stones and research levels over.
    // Copies the profile into the shown player's (and, at home, the own) profile, sets the clock
    // and asks for what the own city still needs.
    virtual void onGetPlayerInfo(CmdReceiveGetPlayerInfo* reply);
    virtual void onGetBuildingInfo(CmdReceiveBuildingInfo* reply);
    // Takes the reply's troops over as the player's army; the first one after the log-in shows
    // the game screen and starts its update.
    virtual void onGetTroopInfo(CmdReceiveTroopInfo* reply);
    // The producer with the reply's id gets the collection.
    virtual void onCollect(CmdHarvest* reply);
    virtual void showLevelUpEffect(int level);
    // A promotion was paid: the premium currency becomes the balance, the box tells the promotion.
    virtual void onGetPromoG(int promo, int balance);
    // A card payment was accepted: the premium currency becomes the balance (nothing when it is
    // negative).
    virtual void onGetUpdateCoin(int balance);
    // Another player is attacking the city: the warning is up with the elapsed attack time
    // (above 240 seconds it shows 0); it stays until the game is reset.
    virtual void showBeingAttacking(long long elapsed);
    bool isBeingAttackedShown() const { return beingAttackedShown; }
    long long getBeingAttackedTime() const { return beingAttackedTime; }
    virtual void onReceiveCrazyGift();
    // One-shot scheduler callback: the clan war has opened.
    virtual void openClanWarFeature(float dt);
    // The grave stones were cleared: 20 elixir for each; they leave the list and another
    // cleaning may start. Refused: only the cleaning mark goes (the city is asked for again).
    virtual void onGetCleanGraveStone();
    void onCleanGraveStoneRefused() { cleaningGraveStones = false; }
    // A cleaning of the grave stones was asked for and not answered yet.
    bool cleaningGraveStones = false;
    // A theme was granted: the own city is loaded again with it.
    virtual void onReceiveBuyTheme();
    // The clan war opens two seconds from now (openClanWarFeature).
    void onClanWarOpened();
    // The traps of these ids are rearmed; ids of no trap are skipped.
    void onTrapsRepaired(const std::vector<int>& trapIds);
    // The server's answer to a barrack's finished troop: accepted, the troop leaves the queue;
    // refused, the barracks that asked waits for the server's copy, which is asked for. Either way
    // the barrack named (if it exists) takes the start time.
    void onFinishTroopAnswer(bool accepted, int barrackId, long long time);
    // The map object waiting for its purchase (a reference is kept; null forgets it).
    void setObjectWaitingBuy(MapObject* object);
    MapObject* getObjectWaitingBuy() const { return objectWaitingBuy; }
    // The removal the purchase paid for is done: the waiting object's acceptBuy, then it is
    // forgotten. Nothing when no object waits.
    void acceptWaitingBuy();

    // ---- spending and buying resources ----------------------------------------------------
    // Spends the three costs and runs `continuation` (may be null); when the player holds less,
    // offers to buy the shortfall instead, and only once it is bought are the costs taken and
    // the continuation run. Negative costs count as 0.
    virtual void useRes(int gold, int elixir, int darkElixir, engine::CallFunc* continuation);
    // Pays these amounts in G and asks the server for them; the G stays reserved until the
    // server answers (kept on a confirmation, given back otherwise). 1 when the request went,
    // 0 when refused before anything was paid: another purchase is still waiting for the
    // server, or the player has too little G. `callback` (null: a plain one) runs its acceptBuy
    // on the confirmation.
    virtual int buyRes(int gold, int elixir, int darkElixir, BuyResCallBack* callback);
    // Spends G: 1 when spent, 0 (and the offer to buy G, or the notice) when the player has too
    // little.
    virtual int useG(int amount);
    // The premium-currency price of these amounts (each positive one on its own curve).
    static int getPriceToBuyRes(int gold, int elixir, int darkElixir);

    // How a purchase sent by buyRes ended; ServerCommunication reports it once.
    enum class BuyResEnd { Confirmed, Refused, TimedOut, ConnectionLost };
    // Confirmed: the reserved G is kept and the purchase's acceptBuy runs. Otherwise the G comes
    // back and the purchase never runs (a time-out also tells the player).
    virtual void endBuyRes(BuyResCallBack* purchase, BuyResEnd end);
    // The server confirmed a purchase after it had timed out here: its answer stands, so the G
    // is taken again and the amounts are added; what the purchase was for does not run.
    virtual void onLateBuyResConfirmed(int gold, int elixir, int darkElixir, int g);

    // ---- payments and balance updates (CityMgrPayments.cpp) -------------------------------
    // The settings name of the store key, and the key-type word of 12005, of an application id.
    static const char* storeKeySetting(const std::string& applicationId);
    static const char* storeKeyType(const std::string& applicationId);
    // The platform reported a store purchase: 12005 with its data, signature and key type.
    virtual void validateGoogleIap(const std::string& purchaseData, const std::string& signature);
    // The platform's receipt check: 0 sends it to the server, 1 tells the player it failed;
    // the waiting overlay goes either way.
    virtual void responseIAPReceipt(const std::string& receipt, int result);
    // The server checked the receipts: each transaction is finished with the platform.
    virtual void onGetIAPAppleValidate(const std::vector<std::string>& transactions);
    // 1 for every payment type.
    virtual int getPaymentType(int type);
    // The player chose to pay by SMS: through the messenger service, or an SMS transaction on
    // the device's carrier.
    virtual void doSMS();
    // The pending payments (the payment records', Payment/PaymentRecords.h).
    virtual void requestTransition();
    virtual void requestTransitionSms(int carrier);
    int getPendingBillings() const { return payments.getPendingBillings(); }
    int getPendingSmsPayments() const { return payments.getPendingSmsPayments(); }
    virtual void onTransitionRefused();
    virtual void onTransitionSmsRefused();
    virtual void onReceiveTransition(CmdReceiveTransitionId* reply);
    virtual void onReceiveTransitionSMS(CmdReceiveTransitionSMS* reply);
    void setUraniumBuying(int amount) { payments.setUraniumBuying(amount); }
    int getUraniumBuying() const { return payments.getUraniumBuying(); }
    virtual void onGetBuyUranium(int userId, const std::string& text, int price);
    // A uranium purchase: its G held and 1044 sent; false (nothing sent) when one is still
    // waiting, the amount is 0 or the G are missing. A refusal gives the G back.
    virtual bool buyUranium(int amount, int gPrice);
    virtual void onBuyUraniumRefused();
    // The balance text of the card and promotion boxes: the balance grouped by thousands, "G".
    static std::string balanceText(long long balance);
    // The server's answer to a store purchase's check: accepted (0, 48), the purchase it names
    // is consumed once and the player told; refused, it stays owned.
    virtual void onGoogleIapChecked(int code, const std::string& first, const std::string& second);
    const StorePurchases& getStorePurchases() const { return storePurchases; }
    // A payment through the messenger service's wallet: the offer's own local-money amount, a
    // card channel (1 portal card, 2 Mobifone, 3 Vinaphone, 4 Viettel, 6 other) and the tag the
    // service passes on (the partner tag, or a theme's). False, nothing started, for an amount
    // of 0 or less or a channel outside 1 to 6.
    virtual bool payByMessenger(int amount, int channel, const std::string& tag);
    static constexpr int kFirstCardChannel = 1;
    static constexpr int kLastCardChannel = 6;
    // ---- end of payments ------------------------------------------------------------------

    int getTickCount() const { return tickCount; }
    // The walker, inbox, mail and hero lists emptied, the counters at 0 and the flags down.
    void initLists();
    // A new city counts its frames from 0.
    void resetFrameCounter() { tickCount = 0; }
    // The new-message mark of the inbox (a gift card may raise it).
    void setNewMessage(bool on) { inbox.setNewMessage(on); }
    bool isNewMessage() const { return inbox.isNewMessage(); }
    // Destroys every city walker: troops, builders, farmers and eagles, then the heroes.
    virtual void destroyCityAvatar();
    int reLoginCount() const { return reLogins; }

    // The walkers of the city; the controller holds a reference on each listed one.
    void addCityTroop(CityTroop* troop);
    void addBuilder(Builder* builder);
    void addFarmer(Farmer* farmer);
    void addEagle(Eagle* eagle);
    void addCityHero(CityKingQueen* hero);
    const std::vector<CityTroop*>& getCityTroops() const { return cityTroops; }
    const std::vector<Builder*>& getBuilders() const { return builders; }
    // The builder of hut `hutIndex` at work on `building`: the hut's builder there already goes
    // over to it; else a new one starts on the building (mode 0) or walks out of the hut. None
    // in the layout editor or with city troops kept off.
    virtual Builder* createBuilder(int hutIndex, MapObject* building, int mode);
    // The builder working on that building walks back to its hut (and goes there).
    virtual void builderReturnHome(int buildingId);
    // A builder on every building a hut has a job on.
    virtual void createAvartarBuilder();
    // The city's troops, one walker per unit, dealt out over the army camps in turn with one
    // count over all kinds (none while the player keeps city troops off); the walkers there
    // before go.
    virtual void dropTroopToArmyCamp();
    // A troop the barracks at cell (x, y) finished walks from there to camp (troops % camps).
    virtual void finishTraining(const TroopStruct& troop, int x, int y);
    // A troop a clan member donated walks from the map's top edge into the clan castle and goes
    // there; none without a castle.
    virtual void cityTroopJoinClan(const TroopStruct& troop);
    // n (at least one) walkers of that code that are not leaving go, the last ones first.
    virtual void removeTroop(const std::string& code, int n);
    // The city troop with that walker id leaves the map and the list.
    virtual void removeCityTroop(int walkerId);
    // The first troop of that code not leaving walks off the map's right side, and goes there.
    virtual void cityTroopGoAway(const std::string& code);
    // Every troop takes its code's research level.
    virtual void updateLevelCityTroop();
    // That builder leaves the map and the list.
    virtual void removeBuilder(Builder* builder);
    // ---- heroes, farmers, eagles and the drop-goat button (CityMgrHeroes.cpp) ----
    // The hero of each normal altar of that code walks around it, the one there before gone
    // (none in the layout editor or with city troops kept off). The third altar's hero is
    // `heroCode`, and only in a clan of level 1 or more.
    virtual void createKingQueenOnCity(const std::string& altarCode, const std::string& heroCode);
    // The first hero of that altar code goes; every altar of that code forgets its hero.
    virtual void destroyKing(const std::string& altarCode);
    // Every hero goes; every altar forgets its hero.
    virtual void destroyKingList();
    // The clan's chosen hero at the third altar, when there are both.
    virtual void createHolyOnCity();
    // The clan chose `heroCode`: the third altar takes it at full health, awake.
    virtual void onReceiveUnlockHoly(const std::string& heroCode);
    // The farmer or eagle with that walker id leaves the map and the list.
    virtual void removeFarmer(int id);
    virtual void removeAngryBird(int id);
    // Drops a goat on the visited clan mate's city.
    virtual void onClickDropGoatButton(engine::Ref* sender, unsigned event);
    // ---- end of heroes ----
    const std::vector<Farmer*>& getFarmers() const { return farmers; }
    const std::vector<Eagle*>& getEagles() const { return eagles; }
    const std::vector<CityKingQueen*>& getCityHeroes() const { return cityHeroes; }
    std::vector<DataMessage>& getMessages() { return inbox.getMessages(); }
    std::vector<DataNewMail>& getMails() { return inbox.getMails(); }

    // The layout editor shows no walkers: entering it takes the troops and builders off, leaving
    // it brings them back.
    virtual void updateWalkersForEditor(bool editing);
    // A moved camp's troops and a moved building's builder go to its new cell.
    virtual void updateIsoArmyCamp(int campId, int x, int y);
    virtual void updateIsoBuilder(int x, int y, int buildingId);

    // The walkers born of the walker timer (loop); nothing yet.
    virtual void createFarmer();
    virtual void createAngryBird();

    // Set by init: the first running loop frees the textures no node uses.
    static bool clearCache;
    // Set once the troop information has been handled; loop does nothing before.
    bool isStarted() const { return started; }
    void setStarted(bool on) { started = on; }
    // A city other than the own is loaded.
    bool isCityShown() const { return cityShown; }
    bool isFirstProfile() const { return firstProfile; }
    int getRenderCounter() const { return renderCounter; }
    int getWalkerTimer() const { return walkerTimer; }

    // One picture of the city's draw order and its shadow (null when it has none or the shadow
    // hangs inside the picture).
    struct CityPicture {
        engine::Node* picture = nullptr;
        engine::Node* shadow = nullptr;
    };
    // Gives every city picture its depth from its height on the map (lower in front).
    virtual void renderObj(bool withWalls);
    // The pictures of the walkers, the goats while the goat event runs, the heroes and the
    // buildings but army camps and grave stones (walls only `withWalls`).
    std::vector<CityPicture> getArrObj(bool withWalls) const;
    // Sorts list[low..high] by the pictures' height, highest first.
    static void quicksort(std::vector<CityPicture>& list, int low, int high);

    static constexpr float kLoginTimeOut = 60.f;
    static constexpr float kGetTimePeriod = 150.f;

    // The log-in time-out: fires once after 60 s with the "critical" error event and the log-in
    // error dialog.
    void startTimeOutForLogin();
    void stopTimeOutForLogin();
    bool isLoginTimeOutPending() const;
    void loginTimeOut(float dt);

    // The "get time" request every 150 s, from the log-in on.
    void startLoopGetTime();
    void stopLoopGetTime();
    void doGetTime(float dt);

    // One-shot scheduler callbacks of features that opened.
    // The battle bonus line: nothing to refresh in this build.
    virtual void updateBonusBattle() {}
    void openTresureHuntFeature(float dt);
    void showLvInvestment(float dt);

    // ---- event configuration and server notices (CityMgrEvents.cpp) ----------------------
    // The notices older than these (seconds) are not shown; the ticker takes no more while it
    // holds more than kMaxQueuedNotices texts.
    static constexpr long long kMedalNoticeAge = 800;
    static constexpr long long kStatueNoticeAge = 14400;
    static constexpr size_t kMaxQueuedNotices = 5;
    // Loads the event configuration again and asks for the states of the events that run now
    // (the reply itself is not read; null is fine).
    virtual void onGetEventConfigInfo(CmdReceiveErrorCode* reply);
    virtual void onGetEventTownHall(int value, long long start, long long end);
    // A refused rose-event reply changes nothing.
    virtual void onGetRoseEventInfo(CmdReceiveRoseEventInfo* reply);
    virtual void receiveGratefulGift();
    // The gift code's answer: 0 or below marks the kept code used; others show their message.
    virtual void onGetGiftCodeRespone(int code);
    virtual void onGetReceiveHolyWater(CmdReceiveHolyWater* reply);
    // A member gave the player dice of the rock maze (4008, the holy water's body): a system line
    // of the clan chat.
    virtual void onGetReceiveDiceFromDonate(CmdReceiveHolyWater* reply);
    virtual void onGetReceiveMedalList(CmdReceiveMedalList* reply);
    virtual void onGetReceiveStatueList(CmdReceiveStatueList* reply);
    // ---- end of event configuration and server notices -----------------------------------

    // Navigation between the own city, other cities, the world map and the clan war.
    virtual void sendVisitPlayer(int userId);
    virtual void sendScoutPlayer(int userId);
    virtual void visitWorldMap();
    virtual void visitClanWar();
    virtual void returnMyHome();
    // Takes the shown city apart: walkers, GUIs and the player state's city.
    virtual void deleteCity();
    // Switches to the game screen behind closed clouds, then doResetGame.
    virtual void prepareToResetGame();
    virtual void doResetGame();
    // Back from the background on the game screen.
    virtual void resumeGame();

    // Tester devices: the nine tester user ids of the deployment (a setting).
    static constexpr int numOfUID = 9;
    static const int* UID_TESTER_ARR();

    // Texts the city screen builds itself: the resource captions, then the buildings' level
    // captions.
    void onLanguageChanged(int language) override;

protected:
    friend class ManagerInstance<CityMgr>;
    CityMgr();
    // The sweep of textures no node uses, asked for by closed dialogs and the opened curtain.
    void removeUnusedTextures();
    // useG in two halves: the G taken (false, with the offer, when too little), then what
    // spending it brings (the spending record, the dark-elixir bonus). A purchase waits for the
    // server between them; refundG gives reserved G back.
    bool reserveG(int amount);
    void commitG(int amount);
    void refundG(int amount);
    // The attack warning goes with the game it warned in.
    void removeWarningGui();

    // ---- fields of the game state (CityMgrGuis.cpp) ---------------------------------------
    int previousState = GameState::kBeforeLogin;
    // ---- end of the fields of the game state ---------------------------------------------
    MapObject* objectWaitingBuy = nullptr;
    std::vector<engine::Ref*> popupDialogs;
    std::vector<CityTroop*> cityTroops;
    std::vector<Builder*> builders;
    // The next city troop's walker id: the last one's plus one.
    int nextWalkerId() const;
    std::vector<Farmer*> farmers;
    std::vector<Eagle*> eagles;
    Inbox inbox;
    std::vector<CityKingQueen*> cityHeroes;
    // Counts 150 down to 0; the draw order is refreshed on its multiples of 10.
    int renderCounter = 0;
    int tickCount = 0; // frames since the city was loaded
    // Counts 300 down; at 0 the timer's walkers are born.
    int walkerTimer = 0;
    bool cityShown = false;
    bool started = false;
    bool firstProfile = true;
    int reLogins = 0;
    bool beingAttackedShown = false;
    long long beingAttackedTime = 0;
    PaymentRecords payments;
    StorePurchases storePurchases;

public:
    // ---- G held for a purchase the server answers later (the shop's shield) ----
    // useG's first half: taken, or false (with the offer to buy G) when the player has too little.
    bool holdG(int amount) { return reserveG(amount); }
    // The answer came: kept with what spending brings, or given back.
    void settleHeldG(int amount, bool kept) { kept ? commitG(amount) : refundG(amount); }

    // ---- regional payments ----
    // The portal's SMS (12007) and card (12006) payments and the regional transaction (12003):
    // sent through the payment records, which take each answer once.
    void requestPortalSms(const std::string& networkCode, const std::string& tag, const std::string& amount) {
        payments.requestPortalSms(networkCode, tag, amount);
    }
    void onPortalSmsAnswer(int status, const std::string& message, const std::string& text, const std::string& number) {
        payments.onPortalSmsAnswer(status, message, text, number);
    }
    void onPortalSmsRefused() { payments.onPortalSmsRefused(); }
    // A refused card payment is told with the server's message.
    void onPortalCardAnswer(int status, const std::string& message);
    bool startPaymentSea(const sea_payment::Request& request);
    void onPaymentSeaAnswer(int result, const std::string& code, const std::string& address, int receiveType) {
        payments.onSeaAnswer(result, code, address, receiveType);
    }
    void onPaymentSeaRefused() { payments.onSeaRefused(); }
    const PaymentRecords& getPayments() const { return payments; }
    // The connection went: the payments waiting for an answer end.
    void onConnectionLost() { payments.onConnectionLost(); }
    // The messenger service's partner tag of players from that distribution source.
    static constexpr int kPartnerSource = 14;
    static constexpr const char* kPartnerTag = "Fernwick";
};

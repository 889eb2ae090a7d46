#pragma once
// The game-server session: owns the connection, sends every request, shows the disconnect
// dialog, and turns every received packet into its reply for the owning handler (through the
// one dispatch table, ReplyDispatchTable). Main thread only.
//
// Sending: fill a CmdSendCustomMessage (or a request class), pack() it, and give it to
// waitToSend, which sends it and destroys it. Replies arrive later in onReceived, one per frame,
// matched by command id only.
#include "Engine/GUI/CloseCallBack.h"
#include "Engine/Network/ClientListener.h"
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Ref.h"

#include <deque>
#include <functional>
#include <array>
#include <string>
#include <vector>

class BuyResCallBack;
class CPacket;
class ListWall;
class OrvoClient;
class Wall;
struct TopWorldClanMember;
struct ClanInfoStruct;
struct TroopStruct;

struct RequestInfo {
    int commandId = 0;
    int sentAt = 0; // whole seconds of the synchronised clock
};

// The engine object comes first so that its scheduler selectors need no this-adjustment. The
// close callback is that of the disconnect dialog; its accept action stays empty.
class ServerCommunication :
    public engine::Ref,
    public ClientListener,
    public CloseCallBack,
    public ManagerInstance<ServerCommunication> {
public:
    void onFinishConnect(bool success) override;
    void onDisconnected() override;
    void onReceived(CPacket* packet) override;
    ~ServerCommunication() override;
    // The close action of the disconnect dialog: restarts the application.
    void callBack() override;

    // Opens the game-server connection from the launch configuration.
    void connectServer();
    void login(const std::string& sessionKey);
    // The one road of every request: sends the packet and destroys it.
    void waitToSend(CPacket* packet);
    void disconnectDialog(int kind);
    void doDisconnect();
    // Scheduler callbacks of the connection phase; nothing here schedules them.
    void finishConnect(float dt);
    // Asks for the server time and unschedules finishConnect.
    void resetCurtime(float dt);
    // (command, reported code) of every received packet; a reported 0 shows nothing.
    void errorCodeHandler(int command, int code);

    // Hold-until-reply queue: queueRequest appends a packet (given up by the caller) and runs
    // sendAll, which sends queued packets in order until one that waits for its reply.
    void queueRequest(CPacket* packet);
    void sendAll();
    void stopWaitRespond();
    void addRequestInfo(int commandId);

    bool isConnected() const { return connected; }
    bool isHandshakeDone() const { return handshakeDone; }
    void setHandshakeDone(bool done) { handshakeDone = done; }
    bool isLoginAnswered() const { return loginAnswered; }
    void setLoginAnswered(bool answered) { loginAnswered = answered; }
    // The one-request-in-flight flags of the send operations, cleared by their replies.
    bool isClanRequestPending() const { return clanRequestPending; }
    void setClanRequestPending(bool pending) { clanRequestPending = pending; }
    bool isBuyResPending() const { return buyResPending; }
    void setBuyResPending(bool pending) { buyResPending = pending; }
    bool isObstacleFinishPending() const { return obstacleFinishPending; }
    void setObstacleFinishPending(bool pending) { obstacleFinishPending = pending; }
    int getConnectState() const { return connectState; }
    bool isWaitingForReply() const { return waitingForReply; }
    void setWaitingForReply(bool waiting) { waitingForReply = waiting; }
    size_t waitQueueSize() const { return waitQueue.size(); }
    const std::vector<RequestInfo>& getRequestInfos() const { return requestInfos; }
    OrvoClient* getClient() const { return client; }

    // Watches every (command, code) that reaches errorCodeHandler.
    static std::function<void(int command, int code)> errorReportObserver;

    // The clan-war map requests kept until the server answers 15016 (owned; any may be null; a
    // packet already stored in a slot is freed). sendStoredClanMapRequests sends the stored ones
    // in that order and forgets them.
    void storeClanMapRequests(CPacket* editMap, CPacket* modeDefMap, CPacket* directionMap);
    void sendStoredClanMapRequests();

    // The purchase waiting for reply 1008 (owned), or null; clearBuyResCallBack releases it.
    BuyResCallBack* getBuyResCallBack() const { return buyResCallBack; }
    void clearBuyResCallBack();
    // Seconds of game time a purchase waits for reply 1008; then its G comes back, its callback
    // is freed and another purchase may go.
    static constexpr float kBuyResTimeOut = 20.f;
    // One-shot scheduler callback of that wait.
    void onBuyResTimeOut(float dt);
    // Purchases that timed out and whose answers are still due (replies come in send order).
    size_t lateBuyResCount() const { return lateBuyRes.size(); }

    // ---- the session's side of its replies ---------------------------------------------------
    // The log-in was answered: the answered mark, then on success the city's start-up.
    void onLoginAnswer(int errorCode);
    // The server closes the connection (reply 37): the dialog of its reason, then the close.
    void onConnectionLost(int reason);
    // The purchase was answered: the slot clears; an accepted one runs its callback, a refused
    // one gets its G back; either way the callback is released. An answer due to a purchase that
    // timed out goes to that one (CityMgr::onLateBuyResConfirmed).
    void onBuyResAnswer(bool accepted);
    // The obstacle's quick finish was answered: another may be asked, and the queue goes on.
    void onObstacleFinishAnswered();

    // ---- requests: player, city, items, training and research ------------------------------
    // (ServerCommunicationRequests.cpp; every one ends in waitToSend)
    void sendCustomMessage(int commandId);
    // The replay of a friend's attack (16017).
    void sendReplayOfFriendAttack(int replayId);
    void getUserInfo();
    void getBuildingInfo();
    void sendVisitFriend(int userId);
    // Refused (false; nothing sent, the callback left alone) while a purchase is pending;
    // otherwise keeps the callback (owned) until the reply, the time-out or a lost connection.
    bool sendBuyRes(BuyResCallBack* callback, int gold, int elixir, int darkElixir);
    void sendUpdateTut();
    // `store`: the name is the player's at once (a refusal takes it back); else its owner keeps it
    // until the answer.
    void sendChangeName(const std::string& name, bool store = true);
    // Only while connected.
    void sendGetCurTime();
    void sendGetRank(int kind);
    void sendBuySheild(int offer);
    void sendDisconect();
    void sendBuyUranium(int amount);
    void sendGetClanKillInfo(int clanId);
    void sendPlaceBuilding(const std::string& type, int x, int y, int builderId);
    void sendMoveObj(const std::string& type, int objectId, int x, int y);
    void sendUpgradeBuilding(int objectId, const std::string& type, int builderId);
    void sendCollect(int objectId, const std::string& type);
    void sendFinish(int objectId, const std::string& type);
    void sendQuickFinish(int objectId, const std::string& type);
    // Refused while an obstacle's quick finish is pending.
    void sendQuickFinishOBS(int objectId, const std::string& type);
    // Refused while the layout editor is open.
    void sendMoveListWall(Wall* wall);
    void sendMoveListWall(ListWall* row);
    void sendUpgradeWall(Wall* wall, int builderId, bool option);
    void sendUpgradeWall(ListWall* row, int builderId, bool option);
    void cancelPlace(int objectId, const std::string& type);
    void sendRemoveOBS(int objectId, const std::string& type, int builderId);
    void sendFinishRemoveOBS(int objectId, const std::string& type, int builderId);
    void sendRebuildClanCastle();
    void sendResetDecoration(int decorationId);
    void sendHarvestRose(int roseId);
    void sendRemoveRose(int roseId, const std::string& type, int builderId);
    void sendFinishRemoveRose(int objectId, bool flag);
    void sendOpenSlotDEC(int decorationId, int slot);
    void sendUpgradeJewel(int jewelId, int count);
    // Jewels set in a decoration's sockets (2021): the count, then per socket its index + 1, the
    // item type and the jewel level.
    void sendInsertJewels(int decorationId, const std::vector<std::array<int, 3>>& sockets);
    // A socketed jewel raised a level (2023: the socket index + 1).
    void sendUpgradeJewelInDEC(int decorationId, int socket);
    // 0: the home layout after editing (2024).
    void sendEditMap(int mode);
    void sendSaveMap(int slotRemainder, const std::string& layout, int slotQuotient);
    void sendRepairTrap(int trapId);
    void sendChangeMode(int defenceId);
    void sendChangeDirection(int defenceId, int direction);
    void sendChangeTheme(int theme);
    void sendBuyTheme(int theme);
    void sendGetItemInfo();
    void sendUseItemItem(int itemId, int count, int targetId, const std::string& target);
    void sendUseItemRes(int itemId, int count);
    void sendUseHolyWater(int roseId);
    void sendTrainTroop(int barrackId, const std::string& troop, int count);
    void sendCancelTrainTroop(int barrackId, const std::string& troop, int count);
    void sendFinishTrainTroop(const std::string& troop, int barrackId);
    void sendQuickTraining(int barrackId);
    void sendResearch(const std::string& code);
    void sendQuickResearch();
    void sendCreateSpell(const std::string& spell, int count);
    void sendCancelSpell(const std::string& spell, int count);
    void sendFinishSpell(const std::string& spell);
    void sendQuickCreateSpell(int unused);
    void sendHealKQ(int altar);
    void sendUpdateKQ(int altar);
    void sendUpdateBarrack();
    void sendRemoveTroop(int commandId, int count, std::vector<TroopStruct>* troops);
    void sendRemoveSpell(std::vector<TroopStruct>* spells);

    // ---- requests: battle and replays ------------------------------------------------------
    // The battle-start scale flag: 1 above map scale 0.6, else 2.
    static int scaleFlag();
    void sendFindMatch(int singleMap, int island);
    void sendGetSingleMapInfo();
    void sendAttackOccupy(int first, int second);
    void sendOlympusAttack(int target);
    void sendViewSharedReplay(int replayId);
    void sendAttackFriend(int userId);

    // ---- requests: clans (ServerCommunicationClan.cpp) --------------------------------------
    void sendGetClanDetail(int clanId);
    // The clan's tournament match: the two clans of its war (15002).
    void sendGetMatchTournament(int clanId);
    // Another player's city for scouting (15003).
    void sendScoutPlayer(int userId);
    // One troop for a clan member's request (3001); the donor's own id is not sent.
    void sendDonateTroop(int userId, int receiver, const TroopStruct& troop);

    // ---- requests: events (ServerCommunicationEvents.cpp) -----------------------------------
    void sendSharePhotoFBEvent();
    // The goat event's state for the player (7029: the user id).
    void sendGetGoatEventInfo(int userId);
    // A goat dropped on a clan mate's city (7033: the user id).
    void sendDropGoat(int userId);
    // The states the event configuration asks for, none with a body: the rose event (7013), the
    // victory stars (7020), the card event (7025) and the rock maze (7040).
    void sendGetRoseEvent();
    // A gift code (7011: the code), kept in the player state for its answer.
    void sendGetGiftCode(const std::string& code);
    void sendGetVicStarInfo();
    void sendGetCardEventInfo();
    void sendGetRockMazeEventInfo();
    // A goat fed (7036: the goat's id; 1 when the missing food was bought with G, else 0).
    void sendUpgradeGoat(int goatId, int bought);
    // A goat harvested (7037: the goat's id).
    void sendHarvestGoat(int goatId);
    // A line for the own clan's chat (4001: the text).
    void sendClanChat(const std::string& text);

    // ---- requests: daily quests, goblin shop, events and achievements
    //      (ServerCommunicationQuests.cpp)
    void sendGetDailyQuestInfo();
    void getRewardDailyQuest();
    void sendQuickFinishDailyQuest();
    void sendResetQuest();
    void sendGetGoblinStore();
    void sendBuyGoblinShop(int goodsId);
    void sendResetShop();
    // The log-in reward of that day (7005: byte).
    void sendReceiveDailyBonus(int day);
    void sendReceiveTHGift();
    void sendShareFB();
    void sendGetTownhallEvent();
    void sendGetEventConfig();
    void sendBuySeedVIP();
    // A chest opened (7015: int item id, byte 1 while none of its contents is revealed).
    void sendOpenChest(int chestItemId, bool firstOpening);
    void sendFinishOpenChest();
    // A medal exchanged (7017: int item id, byte 1 for a decoration, 0 for a random gift).
    void sendExchangeMedal(int medalItemId, bool forDecoration);
    void sendQuickRewardVicStar(int reward);
    void sendGetRewardVicStar(int reward);
    void sendReceiveGiftCardDaily();
    void sendGetMonthGiftInfo();
    // The argument is not written: the request has no body.
    void sendGetMonthGift(int day);
    void sendReceiveAddGBonus(int bonusId);
    void sendGetGoatEventFree();
    void sendBuyGoat(int offer);
    void sendBuyFood(int offer);
    void sendOpenLuckyItem();
    void sendUpgradeStable();
    void sendGetRankGoat();
    void sendRollDice();
    void sendBuyDice(int offer);
    void sendBuyTroopRockMaze(int offer);
    void sendBuyPackageTroopRockMaze(int offer);
    void sendGetRandomInRockMaze();
    void sendQuickFinishRockMaze();
    void sendOlympusReset();
    // The gift's number (7060: byte).
    void sendOlympusReceiveGift(int gift);
    void sendGetGratefulGift();
    // The three texts of the prize form, in the order given (7067).
    void sendRegisterTopClanGift(const std::string& first, const std::string& second, const std::string& third);
    // Achievement rewards (8001: byte) and the achievements (8002).
    void sendGetRewardAchievement(int achievement);
    void sendGetAchievementInfo();
    // Slot-machine spins bought (7058: int offer) and spun (7061: byte, 1 or 10).
    void sendOlympusBuyDice(int offer);
    void sendSlotMachineSpin(int spins);
    // The resource island's attack tickets (7064) and swords (7065): byte offer.
    void sendBuyIslandTicket(int offer);
    void sendBuyAresSword(int offer);

    // ---- requests: mail (ServerCommunicationMail.cpp) ---------------------------------------
    // Deletes these mails (4011: int n, n x int id).
    void sendDeleteMail(const std::vector<int>& mailIds);
    // Takes the gift of a mail (4013: int id); waits for its reply.
    void sendReceiveGiftInMail(int mailId);

    // ---- requests: clan pages, clan chat and sharing (ServerCommunicationClanChat.cpp) -------
    void sendRequestTroop(const std::string& text);
    // Refused (nothing sent) while a creation is unanswered; otherwise marks one.
    void sendCreateClan(const ClanInfoStruct& clan);
    // The same body as a creation, sent as 3014 whatever is pending.
    void sendEditClan(const ClanInfoStruct& clan);
    void sendGetClan();
    // Refused while a creation is unanswered.
    void sendJoinClan(int clanId, const std::string& message);
    void sendLeaveClan();
    void sendKickMemberTitle(int userId);
    void sendChangeMemberTitle(int userId, int title);
    void sendGetRequestTroop();
    void searchClan(const std::string& text);
    void sendChangeHoly(const std::string& godCode);
    void sendUpgradeClanSkill(int skill);
    void sendGetClanMsg();
    // The body puts the message before the flag.
    void sendShareCmd(int replayId, bool flag, const std::string& message);
    // The god of that number chosen at the clan's altar (3025: "ARM_" and the number), kept in
    // the player state first.
    void sendChooseGod(int godNumber);
    // A join request answered (3031: the requesting user, 1 accepts, 0 refuses).
    void sendAnswerJoinRequest(int userId, bool accept);

    // ---- requests: payments (ServerCommunicationPayments.cpp) -------------------------------
    // A store transaction for a purchase (12001, no body).
    void sendGetTransitionId();
    // An SMS transaction (12002) on that carrier (0 to 2) at the price of the player's chosen
    // package; false (nothing sent) for a package without a price.
    bool sendGetTransitionSMS(int carrier);
    // The store receipt to check (12004), then two empty texts.
    void sendIAPReceipt(const std::string& receipt);
    // A regional transaction (12003): the first eight values in order; the flow (1 web page,
    // 2 SMS) is not written. False (nothing sent) when the texts do not fit the packet.
    bool sendPaymentSeaCreateTrans(int channel, const std::string& selected, int amount, const std::string& first,
                                   const std::string& second, const std::string& third, const std::string& fourth,
                                   const std::string& fifth, int flow);
    // The web-page flow of that mobile country: its channel (40 for 502, 28 for 510, else 0),
    // the chosen text, amount 0 and five empty texts.
    static int paymentSeaChannel(int mobileCountryCode);
    bool sendPaymentSeaWebTrans(int mobileCountryCode, const std::string& selected);
    // A portal card payment (12006: the three values, then the text the payment dialog keeps)
    // and a portal SMS payment (12007: the three values). False when they do not fit.
    bool sendLumoPayment(const std::string& first, const std::string& second, const std::string& third,
                         const std::string& kept);
    bool sendLumoSmsPayment(const std::string& first, const std::string& second, const std::string& third);

    // ---- requests: farm ranking, world map, clan war, tournament, friends ------------------
    // (ServerCommunicationWar.cpp)
    void sendGetTopFarm();
    void sendReceiveGiftTop();
    void sendGetLastTop();
    void sendHarvestUrainum(int islandId);
    void sendHelpOccupy(int island);
    // Last week's uranium-donation rank (14010).
    void sendReceiveUraniumDevoteGift(int rank);
    // One troop to a clan mate's war castle (15004, count 1); the donor's id is not sent.
    void sendDonateTroopClanWar(int userId, int receiver, const TroopStruct& troop);
    void sendClanWarRemoveTroop(const TroopStruct& troop);
    // The clan-war layout messages of the player's building list (owned by the caller).
    CPacket* createMsgEditMapClan();
    CPacket* createMsgModeDefMapClan();
    CPacket* createMsgDirectionMapClan();
    // Builds the three layout messages and sends them now when the server will take them, else
    // asks leave (15016) and keeps them for its reply.
    void sendEditMapClan();
    bool hasStoredClanMapRequests() const { return editMapClanMsg || modeDefMapClanMsg || directionMapClanMsg; }
    void sendAttackEnemy(int target);
    void sendReplayClanWar(int battle);
    void sendRequestName(const std::string& request);
    void sendSetupClanMemberTournament(std::vector<TopWorldClanMember>* members);
    void sendTournamentBet(int first, int second, int third, int fourth);
    void sendClanTournamentReceiveBonusBet(int bet);
    void sendGetChallengeRequestDetail(int requestId);
    void sendMakeFriend(int userId, const std::string& message);
    void sendResponeFriendRequest(int userId, bool accept);
    void sendUnFriend(int userId);
    // The clan registers those members for the war (15001: clan id, byte n, n ids in order).
    // With none chosen the player is told and nothing is sent; false then, and for more members
    // than a byte counts.
    bool sendRegisterWar(int clanId, const std::vector<int>& memberIds);
    // A challenge refused (15031: the challenge and 0).
    void sendRejectChallenge(int challenge);
    // A challenge taken with those members (15031: the challenge, byte n, n ids in order). False
    // (nothing sent) for none, which would read as a refusal, or more than a byte counts.
    bool sendChallengeMembers(int challenge, const std::vector<int>& memberIds);
    // A new challenge to that clan with those members (15028: clan id, byte n, n ids in order);
    // false, nothing sent, for none or more than a byte counts.
    bool sendChallenge(int targetClanId, const std::vector<int>& memberIds);
    // The messages (16003) and the gift list (16007), asked together by the message page.
    void sendGetMessages();
    void sendGetGiftInfo();
    // A message to that player (16004).
    void sendMessage(int receiverId, const std::string& text);
    // One message deleted (16005: int 1, int id).
    void sendDeleteMessage(int messageId);
    // A gift to that friend (16010).
    void sendFriendGift(int friendUserId);
    // The gift of the chosen message (16011: its place among the messages whose gift field is
    // not negative). Only while the message's time plus a day lies more than 10 s ahead of the
    // synchronised clock (now, in seconds); false otherwise and for a choice out of the list.
    bool sendReceiveMessageGift(const std::vector<int>& giftFields, size_t chosen, long long messageTime,
                                long long now);
    // Invitations reported (16021: byte count, byte 0) and the invitation reward taken (16022).
    void sendInvite(int pontixCount, int facebookCount);
    void sendInviteReward(int reward);

    // ---- resource island ----
    // The raid on the island of that kind (9037: byte kind, int32 scale flag).
    void sendResIslandAttack(int kind);

    // Watches every packet that waitToSend is given, before it is sent and destroyed.
    static std::function<void(const CPacket& packet)> sendObserver;

private:
    bool sendChallengeList(int command, int challenge, const std::vector<int>& memberIds);
    friend class ManagerInstance<ServerCommunication>;
    ServerCommunication() = default;
    void forgetClient(bool disconnect);
    // The pending purchase ends without an answer (its G back, its callback freed), and no
    // answer is awaited for the ones that timed out: the next log-in's profile settles them.
    void abandonBuyRes();
    void stopBuyResTimeOut();

    struct LateBuyRes {
        int gold = 0;
        int elixir = 0;
        int darkElixir = 0;
        int reservedG = 0;
    };

    bool connected = false;
    CPacket* editMapClanMsg = nullptr;
    CPacket* modeDefMapClanMsg = nullptr;
    CPacket* directionMapClanMsg = nullptr;
    std::deque<CPacket*> waitQueue;
    std::vector<RequestInfo> requestInfos;
    OrvoClient* client = nullptr;
    bool handshakeDone = false;
    bool loginAnswered = false;
    int connectState = 0;
    bool clanRequestPending = false;
    bool waitingForReply = false;
    bool buyResPending = false;
    bool obstacleFinishPending = false;
    BuyResCallBack* buyResCallBack = nullptr;
    std::deque<LateBuyRes> lateBuyRes;
    // The sent packet whose reply the queue waits for; freed when the wait ends.
    CPacket* awaitedPacket = nullptr;
};

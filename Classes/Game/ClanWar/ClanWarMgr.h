#pragma once
// The clan war: its week and the tournament's calendar, the two sides of the shown war, the war
// base the server holds, the snapshot of the home city around the war map, and the moves between
// the city and the war map (game states 11 to 14).
#include "Engine/Utility/ManagerInstance.h"
#include "Game/ClanWar/DataWarClans.h"
#include "Game/ClanWar/WarLoot.h"
#include "Game/Data/DataBaseHouse.h"
#include "engine/base/Log.h"

#include "rapidjson/document.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CmdReceiveBuildingInfo;
class CmdReceiveClanWarCityInfo;
class CmdReceiveClanWarInfo;
class CmdReceiveDonatedTroopMsg;
class MapObject;
class MessageBuffer;

class ClanWarMgr : public ManagerInstance<ClanWarMgr> {
public:
    virtual ~ClanWarMgr() = default;

    static constexpr const char* kConfigFile = "json/WarClan.json";
    static constexpr int kDecorationKinds = 12;
    // A decoration holds at most this many jewels, whatever a reply lists.
    static constexpr int kMaxJewels = 9;

    // Loads "json/WarClan.json" and its seven "config" days and hours.
    void getConfig();

    // ---- the day and the phase, on the synchronised clock; the *At forms take the instant
    bool isRegisterDay() const { return isRegisterDayAt(now()); }
    virtual bool isPrepareDay() const { return isPrepareDayAt(now()); }
    virtual bool isBattleDay() const { return isBattleDayAt(now()); }
    bool isRegisterDayAt(long long t) const;
    bool isPrepareDayAt(long long t) const;
    bool isBattleDayAt(long long t) const;
    bool isNormalWarTime() const;
    bool isChallengeTime() const;
    bool isChallengeRegisterTime() const;
    bool isChallengeAttackTime() const { return weekDay == challengeAttackDate; }
    bool isMyChallengeRegisterTime() const;
    bool isRegisterTournamentDay() const;
    bool canPlayBattle() const;
    bool checkValidDeclare() const;
    // Attacks a member has in a war ("maxAttack").
    int getMaxAttack() const { return configInt("maxAttack"); }
    // The decorations' buffs now and on the server's war base differ at three decimals.
    virtual bool checkStatusDEC() const;
    // The last second of the current phase: in the tournament by its calendar, otherwise the
    // current local day's 23:59:59.
    long long getResetTime() const { return getResetTimeAt(now()); }
    long long getResetTimeAt(long long t) const;

    // ---- replies
    void onGetClanWarInfo(const CmdReceiveClanWarInfo* reply);
    void onGetClanWarCityInfo(const CmdReceiveClanWarCityInfo* reply);
    // The city of a scouted member as map objects; the caller deletes it.
    CmdReceiveBuildingInfo* convertData(const CmdReceiveClanWarCityInfo* reply);
    // 15019, 15009, 15010, 15039, 15015: their bodies follow the header in `body`. A body that
    // cannot be read whole changes nothing.
    void onReceiveTroopInfo(MessageBuffer& body);
    void onReceiveUserAttacking(MessageBuffer& body);
    void onReceiveUserAttacked(MessageBuffer& body);
    void onReceiveClanHistory(MessageBuffer& body);
    void onReceiveClanRank(MessageBuffer& body);
    // The war castles on the war map: a request text (15018), a donation (15004), a troop taken
    // back (15005, its count the troops taken).
    void onReceiveRequestTroop(MessageBuffer& body);
    void onGetDonateTroopMsg(const CmdReceiveDonatedTroopMsg* reply);
    void onReceiveRemoveTroop(MessageBuffer& body);
    // The own member's donated troop of that type and level gains the count (an entry at 0 or
    // below goes; a new one comes only with a count above 0); the donation dialog sees him again.
    void updateRequest(int userId, const TroopStruct& troop, bool fromMe);

    // ---- the war base and the home-city snapshot
    // Asks for the own war base (15003 with the own user id).
    void requestDataSorting();
    // The war base is locked (prepare day against an enemy, registered on the register day, or
    // playing the running tournament); then the snapshot goes. The war base is asked for again.
    void recheckDataBuilding();
    bool isWarBaseLocked() const;
    // Keeps the own city's buildings before the war map replaces them.
    virtual void saveDataBuilding();
    void saveDecoInfo();
    // Builds the home city again from the snapshot.
    void restoreDataCity();
    int findServerLV(int id) const;
    bool isNewBuilding(const MapObject* object) const;
    // The layout differs from the server's war base: a building of another level, or another
    // number of buildings.
    virtual bool checkSendUpdate() const;

    // ---- members
    int findNumberOfPlayer(int userId) const;
    std::string getSortedName(int userId, const std::string& name);
    // Strongest first, by exchanges: members of equal power are never exchanged with each other.
    static void sortByPower(DataWarClans* clan);
    int getTroopLevel(const std::string& type) const;
    int getTroopNumber(const std::string& type) const;
    void removeTroop(const std::string& type);
    void clearData() { warArmy.reset(); }

    // ---- screens and moves
    void showClanWarMap();
    void showClanWarGui();
    virtual void hideClanWarMap();
    void showScoutGUI();
    void showBattleGUI(int userId);
    void checkStatusClanWar();
    void visitClanWarMap(int clanId);
    void visitCurrentWarMap() { visitClanWarMap(myClan.clanId); }
    void reloadClanMap();
    // The war attack's state first, then the battle is asked for (15007).
    void attackEnemy(int userId);
    // Plays a war battle again: the replay state first, then the battle is asked for (15011).
    virtual void replayBattle(int replayId);
    // One logic run while the clan-war map is shown: the map's frame effects.
    virtual void loop();

    // ---- the fields the war's screens and the layout screens read
    int weekDay = -1;
    int registerDate = -1;
    int readyDate = -1;
    int pairingHour = 0;
    int attackDate = -1;
    bool noticeShown = false;
    int challengeRegisterDate = -1;
    int challengeRegisterHour = 0;
    int challengeAttackDate = -1;
    std::unique_ptr<rapidjson::Document> config;
    DataWarClans myClan;
    DataWarClans enemyClan;
    bool isRegistered = false;
    std::array<int, kDecorationKinds> decoStartTimes{};
    std::unique_ptr<std::vector<TroopStruct>> warArmy;
    std::vector<DataBaseHouse> warBase;
    std::vector<DataBaseHouse> savedCity;
    std::unique_ptr<std::vector<DataClanWarHistory>> historyList;
    std::unique_ptr<std::vector<DataClanWarHistory>> rankList;
    int scoutIndex = -1;
    int attacksLeft = -1;
    bool isShowingMyClan = true;
    bool waitingWarBase = false;
    int warBaseCount = 0;
    int rewardKey = 0;
    int lastWarKind = 0;
    float decoBuffTotal = 0;
    float warBaseBuffTotal = 0;
    // The challenge manager's two values; -1 and 0 while no challenge is known.
    int challengeFirst = -1;
    int challengeSecond = 0;

    // What the war's current battle gives: shown as the loot of a won clan-war attack.
    using BattleReward = WarLoot;
    BattleReward currentBattle;

    // ---- kept for the callers of the earlier interface
    int getWeekDay() const { return weekDay; }
    void setWeekDay(int day) { weekDay = day; }
    int getRegisterFlag() const { return isRegistered ? 1 : 0; }
    void setRegisterFlag(int flag) { isRegistered = flag == 1; }
    int getRegisterDate() const { return registerDate; }
    void setRegisterDate(int day) { registerDate = day; }
    int getOpponentClanId() const { return enemyClan.clanId; }
    void setOpponentClanId(int id) { enemyClan.clanId = id; }
    const DataWarClans& getOwnClan() const { return myClan; }
    const DataWarClans& getEnemyClan() const { return enemyClan; }
    bool isMapShown() const { return mapShown; }
    void setMapShown(bool shown) { mapShown = shown; }
    int getSavedCities() const { return savedCities; }
    int getLastReplayAsked() const { return lastReplayAsked; }

protected:
    friend class ManagerInstance<ClanWarMgr>;
    ClanWarMgr() = default;
    void instanceMade() { getConfig(); }
    static long long now();
    int configInt(const char* name) const;
    // The member of that id on its side, or null.
    DataWarClansTownhall* memberOf(DataWarClans& clan, int userId);
    bool mapShown = false;
    int savedCities = 0;
    int lastReplayAsked = -1;

public:
    // ---- the base layouts: the ids of the snapshot's buildings, which a clan-camp layout must
    // all place (none while no snapshot is held).
    virtual std::vector<int> layoutWarBaseIds() const {
        std::vector<int> ids;
        for (const DataBaseHouse& house : savedCity) ids.push_back(house.id);
        return ids;
    }
    // ---- the war panels: the registration's answer, the result, the top centre's figures
public:
    // 15001's answer: 0 registered (the panels and the clan chat told), 8 too few trophies, any
    // other code a failed registration.
    void onReceiveRegisterClanWar(int errorCode);
    // 1 lose, 2 draw, 3 win, for the war's first clan: stars first, then destruction.
    static int warOutcome(const DataClanWarHistory& war);
    // The reward of an outcome by the reward key: 0 in the tournament while the clan may join it;
    // "clanBonus" for a war, "challengeBet" after a challenge (`lastWarKind` 2); 0 for a key or
    // an outcome the table does not hold.
    int getWarReward(int outcome, int key) const { return getWarRewardAt(outcome, key, now()); }
    int getWarRewardAt(int outcome, int key, long long t) const;
    // The newest past war, or null while no history is held or it is empty.
    const DataClanWarHistory* newestWar() const;
    // A side's stars against the own side's N members' three stars each, 0 to 100; an empty own
    // side fills no bar.
    static int starBarPercent(int stars, int ownMembers);
    // The place `step` places on from `index` on a side of `count` members, wrapping; -1 on an
    // empty side.
    static int wrapIndex(int index, int step, int count);
    // The day's text key of the top centre at that instant: register, prepare, battle, no enemy,
    // the tournament's registration, no war; the tournament's pause (its end above 0) reads
    // "L_Update_Time".
    std::string warDayKeyAt(long long t) const;
    // What a war battle against a member of that town-hall level offers ("resourceRop").
    BattleReward lootForTownHall(int townHallLevel) const;
    // The moment the tournament's pause ends, 0 while none runs.
    long long tournamentPauseEndAt(long long t) const;
    // The members a clan needs to register ("minUser").
    int getMinUser() const { return configInt("minUser"); }
};

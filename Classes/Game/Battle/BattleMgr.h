#pragma once
// The battle manager: turns a battle description into battle objects, runs one logic tick per
// loop(), counts destruction, stars, loot and trophies, decides when and why the battle ends
// (once), and reports deployments and the end to the server.
//
// Nothing here reads a clock or the frame time: scouting (900 ticks) and the fight (5,400 ticks)
// are counted in ticks, so a battle fed the same deployments on the same ticks runs the same.
//
// What the battle shows goes to its head-up display and result screen through BattleHudView;
// the battle runs the same with nothing installed there.
#include "Game/Battle/BattleCountdown.h"
#include "Game/Battle/BattleDescription.h"
#include "Game/Battle/BattleReporting.h"
#include "Game/Data/TroopStruct.h"
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Types.h"

#include <climits>
#include <map>
#include <string>
#include <vector>

class BattleData;
class BattleObject;
class BuildingObject;
class CmdSendAddTroop;
class GameEffect;

class BattleMgr : public ManagerInstance<BattleMgr> {
public:
    // Ticks of scouting and of the fight (30 ticks a second).
    static constexpr int kTicksPerSecond = BattleCountdown::kTicksPerSecond;
    static constexpr int kScoutingSeconds = 30;
    static constexpr int kFightSeconds = 180;
    // An acknowledgement goes every this many ticks.
    static constexpr int kAckTicks = 300;
    // The drawing order is refreshed every this many ticks.
    static constexpr int kRenderTicks = 5;
    // The red no-drop zone shows this long after a refused tap or the battle's start.
    static constexpr int kRedZoneTicks = 90;
    // Staggered drops bring out one unit every this many ticks.
    static constexpr int kStaggerTicks = 5;
    // Result delays by end reason, and after the last star effect.
    static constexpr int kResultDelayFull = 60;
    static constexpr int kResultDelayAllDead = 30;
    static constexpr int kResultDelayStars = 90;
    // The map centre, where god spells are cast.
    static constexpr int kCentreCell = 66 + 66 * 132;
    // Replay speeds run below this; asking for more goes back to 1.
    static constexpr int kReplaySpeedLimit = 3;
    // Event spells ("SPE_" from this number on) are kept at the army's end, each at most this
    // many but the first.
    static constexpr int kFirstSuperSpell = 11;
    static constexpr int kSuperSpellCap = 5;

    // Phases.
    static constexpr int PHASE_SCOUTING = 0;
    static constexpr int PHASE_FIGHT = 1;
    static constexpr int PHASE_DEPLOYED = 2;
    static constexpr int PHASE_STARS = 3;
    // End reasons.
    static constexpr int END_TIME = 1;
    static constexpr int END_DESTROYED = 2;
    static constexpr int END_ALL_DEAD = 3;
    static constexpr int END_SURRENDER = 4;
    // getLevelTroop lists.
    static constexpr int LIST_ARMY = 0;
    static constexpr int LIST_CLAN = 1;
    static constexpr int LIST_DEFENDER_CLAN = 2;
    static constexpr int LIST_DEFENDER_LEVELS = 3;

    virtual ~BattleMgr();

    // The object list, the lists, the head-up display (hidden).
    virtual void init();
    virtual void initGui();
    // Enters a battle from a description (the game state is set already).
    virtual void onGetBattleInfo(const BattleDescription& battle);
    // One tick (only in the battle game states).
    virtual void loop();

    virtual void startBattle();
    virtual void startBattleEvent();
    virtual void startBattleInWar();
    virtual void endTime();
    // Ends the battle once: 1 time up, 2 all destroyed, 3 every attacking unit dead, 4 surrender.
    virtual void endBattle(int reason);
    virtual void troopDie();
    // The tutorial's goblin raid on the own city: what was added runs at once, with no report.
    virtual void startScriptedBattle();
    bool isRaidEnding() const { return raidEnding; }
    virtual void addPercentLife(int hp);
    virtual void upStar();
    virtual void addMoney(const std::string& key, int amount);

    // A defender building made from its record (copyObject done) enters the battle; the list
    // takes its reference.
    virtual void addObjectToBattle(BuildingObject* building);
    void setTownHall(const BattleBuilding& record);
    void setWall(const BattleBuilding& record);
    void setDefenses(const BattleBuilding& record);
    void setResources(const BattleBuilding& record);
    void setTrap(const BattleBuilding& record);
    void setClan(const BattleBuilding& record);
    void setKingQueenBuilding(const BattleBuilding& record);
    void setBuildingObject(const BattleBuilding& record);
    void setArmyCamp(const BattleBuilding&) {}

    // Units and spells; null when the code makes nothing.
    virtual BattleObject* addTroop(const std::string& code, int cell, int level, bool showClanBadge, int side);
    virtual BattleObject* addSpell(const std::string& code, int cell, int level, bool flag, int side);
    virtual void castSkill(BattleObject* object);
    // Staggered drops.
    void startAddClanTroop(int cell);
    // Nothing starts while the battle has no Olympus troops (a replay's never has: the recording
    // does not carry the pack).
    void startAddOlympusTroop(int cell);
    void dropTroopFromClanHouse(int cell);
    void dropKingQueenFromBuilding(int cell, const std::string& code, int level);
    // Army bookkeeping.
    static bool isSuperSpell(const std::string& code);
    // The event spells go to the end (walked from the end), their counts capped.
    static void arrangeArmy(std::vector<TroopStruct>& army);
    virtual bool subTroop(const std::string& code, int n);
    int getLevelTroop(const std::string& code, int list) const;
    void addToTroopList(const TroopStruct& troop);
    void addListTroopDrop(const std::string& code, int n, int level);
    // The next prepared deployment of an automatic battle: made again, taken from the army and
    // recorded.
    virtual void autoDropTroop();
    // A recorded deployment made again as the live battle made it, by the kind of its code: the
    // clan or Olympus drop, a god spell or the sword over the whole field, a spell, else a unit
    // or a recorded ability. Nothing is checked, taken from the army or recorded. Replays and the
    // automatic battle deploy through it.
    virtual void redeploy(const std::string& code, int cell, int level);

    void addSuperBuff(const std::string& code, float value);
    float getSuperBuff(const std::string& code) const;
    void addAresSwordBuff();

    // The head-up display and the result screen.
    void playEffectStar(int star);
    void onEffectStarFinish();
    void showPercenLifeGui();
    void showBattleGuis();
    void showBattleGuiEnd(int flag);
    void showResultBattle(int flag);
    // The head-up display's go-home button (also shown while visiting a friend).
    virtual void showGoHome(bool show);
    bool isGoHomeShown() const { return goHomeShown; }
    void hideAllGui();
    void changeSpeedGame(int speed);
    // The red no-drop zone for that many ticks.
    void showRedZone(int ticks);

    // Leaves the battle: its objects and screens go and the map shown goes back.
    virtual void returnHome();
    virtual void deleteBattle();
    // A new battle starts from nothing.
    virtual void resetData();
    // Empties the battle's object list, the projectile pool and the effect registry's entries
    // that stand on nothing.
    virtual void clearAllObj();
    // Unregisters and frees every effect of the registry that has no parent.
    static void freeDetachedEffects(GameEffect& effects);

    // Messages.
    virtual void sendCmdAck();
    virtual void sendCmdEndBattle(int reason);
    // "check sum curLoop numObj,hp,dx,dy,ext : tick_objects_hp_x_y_gold_elixir total_destroyed_used".
    virtual std::string getCheckSum();
    // Numbers the deployment; the battle's first goes out at once as 9002 and is then in flight,
    // later ones wait unsent for the next acknowledgement, the end report or a 9002 reply.
    // Takes the record over.
    virtual void queueAddTroop(CmdSendAddTroop* record);
    // A 9002 reply answers the record in flight only: it is freed; on success the front unsent
    // record goes out as the next 9002 and is in flight instead. Nothing in flight: no change.
    virtual void onGetAddTroopMsg(bool accepted);
    virtual void onGetBattleUpdate(bool value);
    // The answer to the end report was an error, or none came within kBattleUpdateWaitSeconds of
    // game time after the result screen sent the player home: the battle counts as finished and
    // the player goes home instead of waiting behind the clouds.
    virtual void onBattleUpdateFailed(int errorCode);
    static constexpr float kBattleUpdateWaitSeconds = 10.f;
    // Left for home and still waiting for the end report's answer.
    bool isWaitingForBattleUpdate() const;
    // The report POST of the battle's deployments to the report URL; the report list empties.
    virtual void sendReportBattle();
    // The report body: "uId=<id>&replay=<JSON array>", each value percent-encoded.
    std::string reportBody() const;

    // The tap on the battle map (the point in the battle map's coordinates).
    virtual void onClickMap(const engine::Vec2& point);
    // God spells from the Olympus panel and the Ares sword.
    virtual void addSpellOlympus(const std::string& code, int level, int side);
    // Whether the code is one that acts at once over the whole field (a god spell, the sword).
    static bool actsAtCentre(const std::string& code);
    // Its effect alone, as a god spell or the sword deployed at the centre runs it: no checks, no
    // record (a replay runs it again from the record).
    virtual void castAtCentre(const std::string& code, int level, int side);
    // Whether the sword was deployed (it is there once per battle).
    virtual bool addAresSword(const std::string& code, int level, int side);

    // Whether battle acknowledgements may be sent; cleared when the game-server connection is lost.
    void setAckAllowed(bool allowed) { connected = allowed; }
    bool isAckAllowed() const { return connected; }
    // Whether this battle is reported to the server at all (not in the tutorial's step 15).
    void setReported(bool value) { sendBattleMessages = value; }
    bool isReported() const { return sendBattleMessages; }

    // A battle has been entered and not left.
    bool isRunning() const { return running; }
    // The battle has ended (its outcome is frozen).
    bool isEnded() const { return ended; }
    int getEndReason() const { return endReason; }
    int getTick() const { return tick; }
    void setTick(int value) { tick = value; }
    int getPhase() const { return phase; }
    void setPhase(int value) { phase = value; }
    int getResultDelay() const { return resultDelay; }
    BattleData* getBattleData() const { return battleData; }
    // Scouting, then the fight; stepped by loop() outside the single-player map.
    const BattleCountdown& getCountdown() const { return countdown; }
    // No countdown runs until one starts again (a search for the next opponent, the display
    // hidden).
    void stopCountdown() { countdown.reset(); }
    const std::vector<CmdSendAddTroop*>& getPendingTroops() const { return reporting.getPending(); }
    // The sequence of the deployment sent as 9002 and not answered yet; -1 when none.
    int getSequenceInFlight() const { return reporting.getSequenceInFlight(); }
    const std::vector<CmdSendAddTroop*>& getReportTroops() const { return reporting.getReportCopies(); }
    int getDeploymentCount() const { return reporting.getCount(); }
    // The description of the last battle started.
    const BattleDescription& getDescription() const { return description; }
    const std::vector<TroopStruct>& getArmy() const { return army; }
    const std::vector<TroopStruct>& getUsedTroops() const { return usedTroops; }
    const std::vector<int>& getStarQueue() const { return starQueue; }
    // An automatic battle: deployments (type, tick as count, level) and their cells, and the tick
    // it ends at.
    void setAutoBattle(const std::vector<TroopStruct>& drops, const std::vector<int>& cells, int endTick);
    // The recording an automatic battle was prepared from.
    int autoRecordId = -1;
    const std::vector<TroopStruct>& getAutoDropTroops() const { return autoDropTroops; }
    // The staggered drop queues: what is still to come out, and whether each runs.
    const std::vector<TroopStruct>& getClanTroops() const { return clanTroops; }
    const std::vector<TroopStruct>& getOlympusTroops() const { return olympusTroops; }
    const std::vector<TroopStruct>& getDefenderClanTroops() const { return defenderClanTroops; }
    bool isClanDropPending() const { return clanDropPending; }
    bool isOlympusDropPending() const { return olympusDropPending; }
    bool isDefenderClanDropPending() const { return defenderClanDropPending; }
    // The last tick the per-tick checksum log writes (INT_MAX until the end report).
    int getCheckSumEndTick() const { return checkSumEndTick; }

    // ---- the battle's state ---------------------------------------------------------------
    int lootGold = 0;
    int lootElixir = 0;
    int lootDarkElixir = 0;
    bool hasDarkStorage = false;
    bool hideNext = false;
    int defenderId = 0;
    std::string defenderName;
    int trophiesWin = 0;
    int trophiesLose = 0;
    int trophy = 0; // the trophies result
    int stars = 0;
    bool hasClanTroops = true;
    bool defenderHasClanTroops = false;
    bool hasOlympusTroops = false;
    bool hasAresSword = false;
    int percentage = 0;
    int totalLife = 0;
    int lifeDestroyed = 0;
    int gold = 0;       // taken
    int elixir = 0;     // taken
    int darkElixir = 0; // taken
    int clanDropCell = 0;
    int olympusDropCell = 0;
    int defenderClanDropCell = 0;
    int attackerClanIcon = 0;
    std::string attackerClanName;
    int defenderClanIcon = 0;
    std::string defenderClanName;
    int lastDropTick = 0;
    int battleState = -1; // the game state the battle began in
    std::string selectedCode;
    std::vector<int> defenderHeroes;
    std::vector<std::string> itemBuffs;
    int defenderTownHallLevel = 0;
    // Percentages.
    double troopDamageBonus = 0;
    double defenceDamageBonus = 0;
    double troopHpBonus = 0;
    double defenceHpBonus = 0;
    double resultBonus[3] = {0, 0, 0};
    double troopSpeedBonus = 0;
    double buildingHpBonus = 0;
    float superBuffs[3] = {0, 0, 0}; // "SPE_11".."SPE_13"
    int roseSeeds = 0;
    int goatFood = 0;
    int eventValueA = 0;
    int eventValueB = 0;
    std::string eventText;
    bool deployEnabled = false;
    int olympusGod = -1;
    int theme = 0;
    int islandValue = 0;
    bool redZoneShown = false;
    int redZoneTicks = 0;
    // The server confirmed the end (or the result was left): returnHome goes to the own city.
    bool finishedWithResult = false;
    bool lastAddTroopAccepted = false;
    bool lastBattleUpdate = false;

protected:
    friend class ManagerInstance<BattleMgr>;
    BattleMgr() = default;
    void instanceEnding();
    // Whether the battle map (and through it the city map) or the city map takes the touches.
    void takeMapTouches(bool battle);
    // The refusals (any state but a live battle first) and the debounce of a tap, a god spell
    // and the Ares sword.
    bool mayDeployNow();
    // A god spell or the Ares sword at the map centre: recorded, acting at once, freed.
    bool deployAtCentre(const std::string& code, int level, int side);
    // The floating notice of that text key in colour 2, "@Name" replaced by the localised code.
    void showNotice(const std::string& key, const std::string& code);
    // A staggered drop's marker at the cell, kept in the object list's marker list.
    void putDropMarker(int cell, const char* picture, float scale, bool clanBadge);
    // The army list arranged and shown again on the army bar.
    void refreshTroopBar();
    // A countdown of that kind from this tick, its caption shown.
    void startCountdown(int seconds, int kind);
    // One tick of the countdown: run out, scouting starts the fight and the fight ends by time.
    void stepCountdown();
    // The countdown stops and the head-up display hides.
    void hideHud();
    // One staggered drop queue's tick.
    void stepDrop(bool& pending, int& counter, std::vector<TroopStruct>& list, int cell, bool badge, int side);

    BattleData* battleData = nullptr; // owned
    BattleCountdown countdown;
    bool running = false;
    bool ended = false;
    bool raidEnding = false; // the raid's last goblin died: the city comes back after the tick
    int endReason = 0;
    int tick = 0;
    int phase = PHASE_SCOUTING;
    int resultDelay = 0;
    bool goHomeShown = false;
    bool connected = true;
    bool sendBattleMessages = true;
    int checkSumEndTick = INT_MAX;
    bool clanDropPending = false;
    bool olympusDropPending = false;
    bool defenderClanDropPending = false;
    int clanDropCounter = 0;
    int olympusDropCounter = 0;
    int defenderClanDropCounter = 0;
    std::vector<TroopStruct> army;
    std::vector<TroopStruct> usedTroops;
    std::vector<TroopStruct> clanTroops;
    std::vector<TroopStruct> defenderClanTroops;
    std::vector<TroopStruct> olympusTroops;
    std::vector<TroopStruct> defenderClanLevels;
    std::vector<TroopStruct> autoDropTroops; // type, tick (as count), level
    std::vector<int> autoDropCells;
    int autoEndTick = 0;
    bool autoBattle = false; // setAutoBattle prepared this battle
    std::vector<int> starQueue;
    // The deployment records on their way to the server.
    BattleReporting reporting;
    BattleDescription description;
};

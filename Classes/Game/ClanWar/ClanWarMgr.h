#pragma once
// The clan war: its map of the two clans' cities and the battles fought on it.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/ClanWar/DataWarClans.h"
#include "engine/base/Log.h"

#include <array>
#include <map>
#include <vector>

class CmdReceiveClanWarCityInfo;
class CmdReceiveClanWarInfo;

class ClanWarMgr : public ManagerInstance<ClanWarMgr> {
public:
    virtual ~ClanWarMgr() = default;

    // One logic run while the clan-war map is shown.
    virtual void loop() {}
    // Takes the clan-war map off the screen.
    virtual void hideClanWarMap() { mapShown = false; }
    void setMapShown(bool shown) { mapShown = shown; }
    bool isMapShown() const { return mapShown; }
    // Keeps the own city's buildings before the clan-war map replaces them.
    virtual void saveDataBuilding() { ++savedCities; }
    int getSavedCities() const { return savedCities; }
    // Plays a war battle again: the replay state first, then the battle is asked for (15011).
    virtual void replayBattle(int warId);
    int getLastReplayAsked() const { return lastReplayAsked; }
    // Whether the war is still in its battle day (attacks count only then).
    virtual bool isBattleDay() const { return battleDay; }
    void setBattleDay(bool value) { battleDay = value; }
    // What the war's current battle gives: shown as the loot of a won clan-war attack.
    struct BattleReward {
        int gold = 0;
        int elixir = 0;
        int darkElixir = 0;
    };
    BattleReward currentBattle;

    static constexpr const char* kConfigFile = "json/WarClan.json";
    // The war information: the week day and registration flag, the player's side (the clan with
    // the player's clan id) and the enemy, members strongest first; then, on the war map, the
    // troop information and, while none is held, the history are asked for.
    void onGetClanWarInfo(const CmdReceiveClanWarInfo* reply);
    // A member's war city; the player's own one is what the server holds of the layout.
    void onGetClanWarCityInfo(const CmdReceiveClanWarCityInfo* reply);
    // The war history arrived.
    void onReceiveClanHistory() { historyHeld = true; }
    // Asks for the own city as the war sees it (15003 with the own user id).
    void requestDataSorting();

    // The layout differs from the one the server holds: another number of counted buildings,
    // or a building of another level.
    virtual bool checkSendUpdate() const;
    // A tracked statue bonus differs from its value when the layout was last sent (at three
    // decimals).
    virtual bool checkStatusDEC() const;
    virtual bool isPrepareDay() const { return prepareDay; }
    void setPrepareDay(bool value) { prepareDay = value; }

    int getWeekDay() const { return weekDay; }
    void setWeekDay(int day) { weekDay = day; }
    int getRegisterFlag() const { return registerFlag; }
    void setRegisterFlag(int flag) { registerFlag = flag; }
    // The configured registration week day, -1 when the configuration has none.
    int getRegisterDate() const { return registerDate; }
    void setRegisterDate(int day) { registerDate = day; }
    // -1 while the war has no enemy.
    int getOpponentClanId() const { return opponentClanId; }
    void setOpponentClanId(int id) { opponentClanId = id; }
    const DataWarClans& getOwnClan() const { return ownClan; }
    const DataWarClans& getEnemyClan() const { return enemyClan; }
    // The layout of the own city that the server holds: object id to level.
    std::map<int, int> serverLayout;
    bool serverLayoutKnown = false;
    // The statue bonuses (troop damage, troop hit points, defence damage, defence hit points):
    // the ones in use and the ones the server last saw.
    std::array<double, 4> decValues{};
    std::array<double, 4> savedDecValues{};

protected:
    friend class ManagerInstance<ClanWarMgr>;
    ClanWarMgr() = default;
    void instanceMade() { loadConfig(); }
    void loadConfig();
    bool mapShown = false;
    int savedCities = 0;
    bool battleDay = false;
    int lastReplayAsked = -1;
    bool prepareDay = false;
    int weekDay = -1;
    int registerFlag = 0;
    int registerDate = -1;
    int opponentClanId = -1;
    bool historyHeld = false;
    DataWarClans ownClan;
    DataWarClans enemyClan;

public:
    // ---- the base layouts: the ids of the war base a clan-camp layout must place (none while
    // no war base is held).
    virtual std::vector<int> layoutWarBaseIds() const { return {}; }
};

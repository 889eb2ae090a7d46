#pragma once
// The clan war: its map of the two clans' cities and the battles fought on it.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Log.h"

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
    // Plays a war battle again. There is no clan-war request for it yet: it only says so.
    virtual void replayBattle(int warId) {
        lastReplayAsked = warId;
        engine::log("clan war replay %d: not available", warId);
    }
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

protected:
    friend class ManagerInstance<ClanWarMgr>;
    ClanWarMgr() = default;
    bool mapShown = false;
    int savedCities = 0;
    bool battleDay = false;
    int lastReplayAsked = -1;
};

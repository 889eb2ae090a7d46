#pragma once
// Reply 9011: the record of a battle to replay.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Replay/ReplayRecord.h"

class CmdReceiveReplayBattleInfo : public CPacket {
public:
    // The most drops a battle can record: one a tick through scouting and the fight (taps go at
    // most one in three ticks; only the heroes' abilities share a tap's tick).
    static constexpr int kMostDrops = (BattleMgr::kScoutingSeconds + BattleMgr::kFightSeconds) *
                                      BattleMgr::kTicksPerSecond;
    // Drop levels, as every other level of the battle replies carries them in a byte.
    static constexpr int kMostDropLevel = 255;
    // A drop's cell is on the battle grid (the god spells' centre cell is).
    static constexpr int kDropCells = BattleMap::kSide * BattleMap::kSide;
    static_assert(BattleMgr::kCentreCell < kDropCells, "the centre cell is a grid cell");

    CmdReceiveReplayBattleInfo(const char* bytes, int count) : CPacket(bytes, count) {}

    bool readData();
    bool isComplete() const { return complete; }

    ReplayRecord record;

private:
    bool readBody();
    bool complete = false;
};

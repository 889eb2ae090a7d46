#pragma once
// The resource-island event's replies that carry a body.
//   7063: ten int32 (gold, elixir and dark-elixir tickets, swords, the three bought today, the
//         player's three ranking totals), bool daily gift.
//   7066: three lists (gold, elixir, dark elixir), each byte n, then n rows of int32 user id,
//         string name, int32 clan id, (string clan name, byte avatar when the clan id is above 0),
//         int32 value.
#include "Engine/Network/packet/CPacket.h"
#include "Game/WorldMap/ResIslandMgr.h"
#include "Game/WorldMap/ResIslandRankingItemData.h"

#include <array>
#include <vector>

class CmdReceiveResIslandInfo : public CPacket {
public:
    CmdReceiveResIslandInfo(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    ResIslandInfo info;

private:
    bool complete = false;
};

class CmdReceiveResIslandRanking : public CPacket {
public:
    // The smallest row: user id, an empty name, clan id 0, value.
    static constexpr int kRowMinBytes = 4 + 2 + 4 + 4;

    CmdReceiveResIslandRanking(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    std::array<std::vector<ResIslandRankingItemData>, 3> lists;

private:
    bool complete = false;
};

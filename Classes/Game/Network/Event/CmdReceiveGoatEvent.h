#pragma once
// The goat event's replies. 7029: byte stable level; bool free gift taken; int medals; int score;
// byte goats received; byte n, n x int user id sent to; byte m, m x int offer bought flag; byte k,
// k x goat; int kept. 7030 and 7031: byte n, n x goat. 7034: one goat. A goat: int id, byte level,
// int giver id, string giver name. 7035: byte n, n x (byte type, byte level, short count).
// A stable level outside 0..4, a goat level outside 1..3 or a count beyond the body refuses the
// reply whole.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/Items/DataInventoryItem.h"

#include <vector>

class CmdReceiveGoatEventInfo : public CPacket {
public:
    CmdReceiveGoatEventInfo(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    GoatEventMgr::EventInfo info;

private:
    bool complete = false;
};

class CmdReceiveGoatList : public CPacket {
public:
    CmdReceiveGoatList(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    std::vector<GoatEventMgr::GoatRow> goats;

private:
    bool complete = false;
};

class CmdReceiveGoatFromFriend : public CPacket {
public:
    CmdReceiveGoatFromFriend(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    GoatEventMgr::GoatRow goat;

private:
    bool complete = false;
};

class CmdReceiveLuckyItem : public CPacket {
public:
    static constexpr int kItemBytes = 1 + 1 + 2;
    CmdReceiveLuckyItem(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    std::vector<DataInventoryItem> items;

private:
    bool complete = false;
};

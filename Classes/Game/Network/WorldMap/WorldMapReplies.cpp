/*
 * Turns the world map's replies into calls on WorldMapMgr. addRows ties each command id to a
 * handler; most handlers go through readWhole, which parses the header and passes a successful
 * body to a small reader. The reader takes the fields in wire order, checks for an overrun and
 * only then calls the manager, so a short body changes nothing on the map. The donation gift
 * instead makes a new request through ServerCommunication.
 */
#include "Game/Network/WorldMap/WorldMapReplies.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/WorldMap/WorldMapCommands.h"
#include "Game/WorldMap/WorldMapMgr.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

using reply_reading::Reply;

// The least bytes of one island of 14001 (id, time, owner, holder, two names, avatar, clan name,
// help flag) and of one second-time entry (id, time).
constexpr int kIslandMin = 4 + 8 + 4 + 4 + reply_reading::kStringMin * 2 + 2 + reply_reading::kStringMin + 1;
constexpr int kSecondTimeMin = 4 + 8;

// A success body read by `read`: handed on by `use` only when read whole.
template <class Read> int readWhole(CPacket* p, Read read) {
    // Not ok ends here with the reply's code, and the reader never runs.
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) return x.code();
    // The reader calls the manager itself, so it must test hasOverrun before doing so; the test
    // here comes too late to hold anything back and only leads to the report. A bad body still
    // returns 0.
    if (!read(x.r) || x.r.hasOverrun()) reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
    return 0;
}

// The map's islands (14001).
int islandMap(ServerCommunication&, CPacket* p) {
    return readWhole(p, [](CmdReceiveErrorCode& r) {
        const int total = r.getInt();
        const int n = r.getInt();
        // Must precede the vector: n sizes an allocation. Each island needs at least 23 bytes plus
        // three shortest strings.
        if (!reply_reading::countFits(r, n, kIslandMin)) return false;
        std::vector<DataIsland> list(static_cast<size_t>(n));
        for (DataIsland& d : list) {
            d.islandId = r.getInt();
            d.islandTime = r.getDouble();
            d.ownerId = r.getInt();
            d.holderId = r.getInt();
            d.ownerName = r.getString();
            d.holderName = r.getString();
            d.holderClanAvatar = r.getShort();
            d.holderClanName = r.getString();
            d.helpRequested = r.getBool();
        }
        const int helps = r.getInt();
        // The second list has no count of its own: it is read with the island count n, after the
        // helps number that stands between the two lists. With 3 islands, 3 pairs of id and time
        // must follow, at least 36 bytes.
        if (r.hasOverrun() || !reply_reading::countFits(r, n, kSecondTimeMin)) return false;
        std::vector<std::pair<int, int>> secondTimes;
        for (int i = 0; i < n; ++i) {
            const int id = r.getInt();
            secondTimes.emplace_back(id, static_cast<int>(r.getDouble()));
        }
        // Nothing has reached the manager yet, so a body cut off in the last pair drops the
        // islands already read too.
        if (r.hasOverrun()) return false;
        WorldMapMgr::getInstance()->onIslandMap(total, list, helps, secondTimes);
        return true;
    });
}

// A harvest's answer: the island's new time (14003).
int harvested(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> refusal(p);
    // The map is told of a refusal here because readWhole only returns the code. An unreadable
    // reply is not taken as a refusal, and a success falls through to be read by a second Reply on
    // the same packet.
    if (refusal.whole && refusal.code() != 0) WorldMapMgr::getInstance()->onHarvestRefused();
    return readWhole(p, [](CmdReceiveErrorCode& r) {
        const int total = r.getInt();
        const int id = r.getInt();
        const long long time = r.getDouble();
        if (r.hasOverrun()) return false;
        // The low 32 bits of the whole number are the seconds.
        WorldMapMgr::getInstance()->onHarvested(total, id, static_cast<int>(static_cast<unsigned long long>(time)));
        return true;
    });
}

// Taking an island (14004), handled whatever its code.
int attackOccupy(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.whole) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    if (x.code() != 0) {
        // A refusal reaches the map as its code with a null island. The row itself returns 0, so
        // the code goes no further than this call.
        WorldMapMgr::getInstance()->onAttackOccupy(x.code(), nullptr);
        return 0;
    }
    IslandTaken taken;
    taken.holderId = x.r.getInt();
    taken.holderName = x.r.getString();
    taken.islandId = x.r.getInt();
    taken.clanId = x.r.getInt();
    taken.clanAvatar = x.r.getInt();
    taken.clanName = x.r.getString();
    // The value is not used, but reading it lets the overrun test below cover the whole body: a
    // reply that ends before it is reported and not handed on.
    x.r.getDouble();
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    // Points at a local, valid only during the call.
    WorldMapMgr::getInstance()->onAttackOccupy(0, &taken);
    return 0;
}

// A help request (14005): who is concerned and which island, handed on once all three fields are
// there.
int helpRequested(ServerCommunication&, CPacket* p) {
    return readWhole(p, [](CmdReceiveErrorCode& r) {
        const int userId = r.getInt();
        const std::string name = r.getString();
        const int island = r.getInt();
        if (r.hasOverrun()) return false;
        WorldMapMgr::getInstance()->onHelpRequested(userId, name, island);
        return true;
    });
}

int chestGift(ServerCommunication&, CPacket* p) {
    return readWhole(p, [](CmdReceiveErrorCode& r) {
        // The first byte is skipped; the chest index is the second.
        r.getByte();
        const int index = r.getByte();
        if (r.hasOverrun()) return false;
        WorldMapMgr::getInstance()->onChestGift(index);
        return true;
    });
}

// Unlike the single chest's byte, the index here is a full int.
int moreChests(ServerCommunication&, CPacket* p) {
    return readWhole(p, [](CmdReceiveErrorCode& r) {
        const int index = r.getInt();
        if (r.hasOverrun()) return false;
        WorldMapMgr::getInstance()->onMoreChests(index);
        return true;
    });
}

// The helps number and the item byte go to the map together, or not at all.
int helpsUsed(ServerCommunication&, CPacket* p) {
    return readWhole(p, [](CmdReceiveErrorCode& r) {
        const int helps = r.getInt();
        const int item = r.getByte();
        if (r.hasOverrun()) return false;
        WorldMapMgr::getInstance()->onHelpsUsed(helps, item);
        return true;
    });
}

int helpResult(ServerCommunication&, CPacket* p) {
    return readWhole(p, [](CmdReceiveErrorCode& r) {
        std::array<std::string, 3> names;
        // Three names with no count before them; if even one is missing, none is handed on.
        for (std::string& name : names) name = r.getString();
        if (r.hasOverrun()) return false;
        WorldMapMgr::getInstance()->onHelpResult(names);
        return true;
    });
}

// The donation gift taken: the clan's detail (and its uranium) is asked for again.
int uraniumDevoteGift(ServerCommunication& s, CPacket* p) {
    reply_reading::Reply<CmdReceiveErrorCode> x(p);
    // Uses the clan id held at the time of the answer, not one from the reply. A refusal asks for
    // nothing and only returns its code.
    if (x.ok()) s.sendGetClanDetail(GameDataMgr::getInstance()->myInfo.clan.id);
    return x.code();
}

} // namespace

namespace world_map_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace world_map_cmd;
    const std::vector<ReplyDispatchTable::Row> mine = {
        {ISLAND_MAP_INFO, islandMap},    {HARVEST_URANIUM, harvested},   {ATTACK_OCCUPY, attackOccupy},
        {HELP_OCCUPY, helpRequested},    {ISLAND_GIFT, chestGift},       {MORE_GIFT, moreChests},
        {UPDATE_HELP_OCCUPY, helpsUsed}, {HELP_OCCUPY_INFO, helpResult}, {URANIUM_DEVOTE_GIFT, uraniumDevoteGift},
    };
    // Appends, so rows added earlier by others stay as they are.
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace world_map_replies

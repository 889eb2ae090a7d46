#include "Game/Network/Battle/BattleReading.h"

#include "Game/Battle/BuildingObject.h"
#include "Game/Network/ReplyReading.h"

using reply_reading::countFits;
using reply_reading::kStringMin;

namespace battle_reading {

bool readBuildings(MessageBuffer& in, std::vector<BuildingObject*>& out) {
    const int n = in.getInt();
    if (in.hasOverrun() || !countFits(in, n, 4 + kStringMin + 4 * 6)) return false;
    for (int i = 0; i < n; ++i) {
        auto* b = new BuildingObject();
        out.push_back(b);
        b->buildingId = in.getInt();
        b->type = in.getString();
        b->cell = in.getInt();
        b->level = in.getInt();
        b->gold = in.getInt();
        b->elixir = in.getInt();
        b->darkElixir = in.getInt();
        b->state = in.getInt();
        if (in.hasOverrun()) return false;
    }
    return true;
}

bool readSmallTroops(MessageBuffer& in, std::vector<TroopStruct>& out) {
    const int n = in.getInt();
    if (in.hasOverrun() || !countFits(in, n, kStringMin + 1 + 2)) return false;
    for (int i = 0; i < n; ++i) {
        TroopStruct t;
        t.type = in.getString();
        t.level = in.getByte();
        t.count = in.getShort();
        out.push_back(t);
    }
    return !in.hasOverrun();
}

bool readTroops(MessageBuffer& in, std::vector<TroopStruct>& out) {
    const int n = in.getInt();
    if (in.hasOverrun() || !countFits(in, n, kStringMin + 4 + 4)) return false;
    for (int i = 0; i < n; ++i) {
        TroopStruct t;
        t.type = in.getString();
        t.level = in.getInt();
        t.count = in.getInt();
        out.push_back(t);
    }
    return !in.hasOverrun();
}

bool readInts(MessageBuffer& in, std::vector<int>& out) {
    const int n = in.getInt();
    if (in.hasOverrun() || !countFits(in, n, 4)) return false;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) out.push_back(in.getInt());
    return !in.hasOverrun();
}

bool readModes(MessageBuffer& in, std::vector<int>& ids, std::vector<int>& modes) {
    const int n = in.getInt();
    if (in.hasOverrun() || !countFits(in, n, 5)) return false;
    for (int i = 0; i < n; ++i) {
        ids.push_back(in.getInt());
        modes.push_back(in.getByte());
    }
    return !in.hasOverrun();
}

void releaseBuildings(std::vector<BuildingObject*>& list) {
    for (BuildingObject* b : list) b->release();
    list.clear();
}

} // namespace battle_reading

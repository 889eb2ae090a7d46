/*
 * Turns the counted lists of battle messages into vectors. Each reader takes a count, refuses it
 * before looping when even the shortest records could not fit, then appends to the caller's vector
 * without clearing it. After a false return the vector may hold part of a list, so the caller has
 * to discard it.
 */
#include "Game/Network/Battle/BattleReading.h"

#include "Game/Network/ReplyReading.h"

#include <utility>

using reply_reading::countFits;
using reply_reading::kStringMin;

namespace battle_reading {

bool readBuildings(MessageBuffer& in, std::vector<BattleBuilding>& out) {
    const int n = in.getInt();
    // The shortest record is the id, a minimal type string and six ints, cell to state.
    if (in.hasOverrun() || !countFits(in, n, 4 + kStringMin + 4 * 6)) return false;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        BattleBuilding b;
        b.buildingId = in.getInt();
        b.type = in.getString();
        b.cell = in.getInt();
        b.level = in.getInt();
        b.gold = in.getInt();
        b.elixir = in.getInt();
        b.darkElixir = in.getInt();
        b.state = in.getInt();
        // The count test is only a lower bound: longer type strings can still use up the bytes,
        // and a record cut short must not be appended.
        if (in.hasOverrun()) return false;
        out.push_back(std::move(b));
    }
    return true;
}

bool readSmallTroops(MessageBuffer& in, std::vector<TroopStruct>& out) {
    const int n = in.getInt();
    if (in.hasOverrun() || !countFits(in, n, reply_reading::kSmallTroopMin)) return false;
    for (int i = 0; i < n; ++i) out.push_back(reply_reading::readSmallTroop(in));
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

bool readModes(MessageBuffer& in, std::vector<DefenceMode>& out) {
    const int n = in.getInt();
    // Five bytes a record: the int id and the mode byte.
    if (in.hasOverrun() || !countFits(in, n, 5)) return false;
    for (int i = 0; i < n; ++i) {
        DefenceMode m;
        m.buildingId = in.getInt();
        m.mode = in.getByte();
        out.push_back(m);
    }
    return !in.hasOverrun();
}

} // namespace battle_reading

/*
 * Builds the battle on a copy, so the record keeps its own values; three drops of one type become
 * three army entries of one.
 */
#include "Game/Replay/ReplayRecord.h"

BattleDescription describeReplay(const ReplayRecord& record) {
    BattleDescription battle = record.description;
    battle.trophiesWin = 0;
    battle.trophiesLose = 0;
    battle.olympusValue = BattleDescription::kNoOlympus;
    battle.army.clear();
    battle.army.reserve(record.drops.size());
    // One troop per drop; the drop's own level.
    for (const ReplayDropStruct& d : record.drops) battle.army.emplace_back(d.type, 1, d.level);
    return battle;
}

/*
 * Feeds reply bodies built by the fixtures to the readers of the player, city, troop, battle,
 * replay, item and ranking replies and checks what comes out. Each entry of replyCases() pairs a
 * payload builder with a decoder, and each decoder runs its reader through Read. The same table
 * serves two tests: the full payload must decode into the expected records, and every shortened
 * one must be refused and logged. The remaining tests patch or build payloads by hand to cover the
 * error byte, impossible counts, bad slots and the limits on recorded drops.
 */
#include "Game/Battle/BattleDescription.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/LaboratoryObject.h"
#include "Game/MapObject/RIPStoneObject.h"
#include "Game/MapObject/Rose.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/MapObject/Wall.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Battle/CmdReceiveBattleInfo.h"
#include "Game/Network/City/CmdReceiveBuildingInfo.h"
#include "Game/Network/Player/CmdReceiveGetPlayerInfo.h"
#include "Game/Network/Player/CmdReceiveItemInfo.h"
#include "Game/Network/Player/CmdReceiveRanking.h"
#include "Game/Network/Battle/CmdReceiveReplayBattleInfo.h"
#include "Game/Network/Battle/CmdReceiveReplayBattleList.h"
#include "Game/Network/Battle/CmdReceiveSingleMap.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/Training/CmdReceiveTroopInfo.h"
#include "Game/Network/Training/TrainingCommands.h"
#include "support/ReplyFixtures.h"
#include "support/EveryCut.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

using Payload = std::vector<char>;
using namespace reply_fixtures;

// Reads a payload with reply class R (with an optional set-up before reading).
template <class R> struct Read {
    // The set-up runs after construction and before readData, because some readers depend on
    // values that are not in the payload, such as whether the shown player has a clan.
    explicit Read(const Payload& p, std::function<void(R&)> setUp = {}) : reply(p.data(), static_cast<int>(p.size())) {
        // The default argument is an empty std::function, and calling that would throw.
        if (setUp) setUp(reply);
        ok = reply.readData();
    }
    R reply;
    // The result of readData. It is also true for an error reply, whose body is not read at all,
    // so on its own it does not mean that records were filled.
    bool ok = false;
};

// One reply under test. The payload is a function, so each use starts from fresh bytes that no
// other test has changed.
struct ReplyCase {
    const char* name;
    std::function<Payload()> payload;
    // Reads a prefix of the payload; returns whether the reader took it as whole and, for the
    // full payload, checks the decoded records.
    std::function<bool(const Payload&, bool check)> decode;
};

// The pattern shared by all the decoders: the return value only says whether the reader took the
// payload as whole. Wrong field values are reported through EXPECT and still return true. With
// withP the payload carries an extra block of three values in the middle, and the fields after it
// must come out the same either way.
bool decodePlayer(const Payload& p, bool check, bool withP) {
    Read<CmdReceiveGetPlayerInfo> r(p);
    // A cut payload is not compared field by field, and neither is a full one that was refused;
    // the caller's own check reports that.
    if (!check || !r.ok) return r.ok;
    const UserInfoStruct& u = r.reply.info;
    EXPECT_EQ(u.userId, 4242);
    EXPECT_EQ(u.name, "Ada");
    EXPECT_EQ(u.exp, 1500);
    EXPECT_EQ(u.level, 12);
    EXPECT_EQ(u.trophies, 830);
    EXPECT_EQ(u.gold, 50000);
    EXPECT_EQ(u.coin, 250);
    EXPECT_EQ(u.elixir, 40000);
    EXPECT_EQ(u.darkElixir, 900);
    EXPECT_EQ(u.lastOnlineTime, 1700000000);
    EXPECT_EQ(u.shieldEndTime, 1700003600);
    EXPECT_EQ(u.timeC, 1699999900);
    EXPECT_EQ(r.reply.serverTime, 1700000100);
    EXPECT_EQ(u.lastObjectId, 77);
    EXPECT_EQ(u.tutorialStep, 5);
    EXPECT_EQ(u.clan.id, 31);
    // Without the block the three values must stay 0 and must not take bytes from the fields that
    // follow.
    EXPECT_EQ(u.valueP1, withP ? 11 : 0);
    EXPECT_EQ(u.valueP2, withP ? 22 : 0);
    EXPECT_EQ(u.valueP3, withP ? 33 : 0);
    EXPECT_TRUE(r.reply.firstFlag);
    EXPECT_EQ(u.timeE, 1690000000);
    EXPECT_EQ(u.paymentCount, 2);
    EXPECT_EQ(u.timeG, 1680000000);
    EXPECT_EQ(u.socialId, "fb-9");
    EXPECT_EQ(u.clanLeaveTime, 1695000000);
    EXPECT_EQ(u.timeI, 1710000000);
    EXPECT_EQ(u.nameChangeCount, 1);
    EXPECT_EQ(u.uranium, 640);
    EXPECT_EQ(u.accountSource, 3);
    EXPECT_EQ(u.sourceText, "");
    EXPECT_EQ(u.valueK, 7);
    EXPECT_EQ(u.valueL, 8);
    EXPECT_EQ(u.timeM, 1670000000);
    EXPECT_EQ(r.reply.gratefulStart, 1700000000);
    EXPECT_EQ(r.reply.gratefulEnd, 1700086400);
    EXPECT_EQ(u.themeInUse, 2);
    EXPECT_EQ(u.ownedThemes, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(u.clanSkills, (std::vector<ClanSkillStruct>{{1, 3}, {2, 1}}));
    EXPECT_EQ(u.uraniumBoughtThisWeek, 120);
    EXPECT_EQ(r.reply.installedTime, 1600000000);
    EXPECT_TRUE(r.reply.specialShowCharging);
    // Nothing may be left over. A reader that stopped before the last field would pass the
    // comparisons above only to fail here.
    EXPECT_EQ(r.reply.getRemaining(), 0);
    return true;
}

// Gives null when the object is of another class, which is how the minimal city checks the class
// of its objects.
template <class T> T* as(MapObject* o) { return dynamic_cast<T*>(o); }

// The smallest city: the payload yields a town hall, and the castle object is there although the
// city has none.
bool decodeCityMinimal(const Payload& p, bool check) {
    Read<CmdReceiveBuildingInfo> r(p);
    if (!check || !r.ok) return r.ok;
    // A city without laboratory, spell factory or clan castle still gets a castle object.
    EXPECT_EQ(r.reply.objects.size(), 2u);
    EXPECT_NE(as<TownHallObject>(r.reply.objects[0]), nullptr);
    EXPECT_NE(as<ClanCastleObject>(r.reply.objects[1]), nullptr);
    EXPECT_EQ(r.reply.objects[0]->type, "TOW_1");
    EXPECT_TRUE(r.reply.graveStones.empty());
    EXPECT_EQ(r.reply.getRemaining(), 0);
    return true;
}

bool decodeCityFull(const Payload& p, bool check) {
    // The flag must be set before reading: the castle's clan avatar and name are taken from the
    // body only for a player with a clan. Without it this same payload is refused, as
    // CastleWithoutShownClanHasNoClanFields shows.
    Read<CmdReceiveBuildingInfo> r(p, [](CmdReceiveBuildingInfo& c) { c.shownPlayerHasClan = true; });
    if (!check || !r.ok) return r.ok;
    const auto& o = r.reply.objects;
    // Comparing the class names as one list checks the number, the classes and the order of the
    // objects at once. The indices used below rely on that order.
    std::vector<std::string> classes;
    for (MapObject* m : o) classes.push_back(m->typeName());
    EXPECT_EQ(classes,
              (std::vector<std::string>{"TownHallObject", "BarrackObject", "ArmyCampObject", "LaboratoryObject",
                                        "ResourcesObject", "StorageObject", "DefenseObject", "DefenseObject", "Wall",
                                        "ClanCastleObject", "BuilderHutObject", "TrapObject", "SpellFactoryObject",
                                        "DecorationObject", "KQBarrack", "Rose"}));
    // EXPECT does not stop the function, so this keeps the indexing up to o[15] within the list.
    // The mismatch has already been reported; true still means only that the body was accepted.
    if (o.size() != 16) return true;
    EXPECT_EQ(o[0]->startTime, 100);
    EXPECT_EQ(o[0]->level, 3);
    auto* barrack = as<BarrackObject>(o[1]);
    EXPECT_EQ(barrack->realQueue, (std::vector<TroopStruct>{{"ARM_1", 5, 0}, {"ARM_2", 1, 0}}));
    EXPECT_EQ(barrack->timeBuffStart, 300);
    EXPECT_EQ(barrack->reduceItemCount, 1);
    EXPECT_EQ(barrack->timeReduction, 60);
    EXPECT_EQ(barrack->posX, 10);
    EXPECT_EQ(barrack->posY, 12);
    // Research levels belong to the reply and not to the laboratory object, which holds just the
    // research in progress. They reuse the troop record with 0 in its second value, as spellList
    // does further down.
    EXPECT_EQ(r.reply.researchLevels, (std::vector<TroopStruct>{{"ARM_1", 0, 2}, {"SPE_1", 0, 1}}));
    auto* lab = as<LaboratoryObject>(o[3]);
    EXPECT_EQ(lab->researchType, "ARM_2");
    EXPECT_EQ(lab->researchItemCount, 2);
    EXPECT_EQ(lab->researchReduction, 120);
    EXPECT_EQ(o[4]->pausedElapsed, 77);
    EXPECT_EQ(o[4]->state, 3);
    auto* wall = as<Wall>(o[8]);
    EXPECT_EQ(wall->level, 3);
    EXPECT_EQ(wall->posX, 15);
    EXPECT_EQ(wall->state, 2);
    auto* castle = as<ClanCastleObject>(o[9]);
    EXPECT_EQ(castle->lastRequestTime, 1699990000);
    EXPECT_EQ(castle->troops, (std::vector<TroopStruct>{{"ARM_3", 4, 2}}));
    // The clan's avatar and name are kept on the reply, while the request time and the troops go
    // to the castle object.
    EXPECT_EQ(r.reply.shownClanAvatar, 7);
    EXPECT_EQ(r.reply.shownClanName, "Owls");
    auto* hut = as<BuilderHutObject>(o[10]);
    EXPECT_EQ(hut->workTargetId, 5);
    EXPECT_EQ(hut->workTargetType, "RES_1");
    EXPECT_EQ(hut->busyUntil, 1700000500);
    EXPECT_EQ(o[11]->state, 0);
    // Gravestones have a list of their own and are not among the 16 objects.
    EXPECT_EQ(r.reply.graveStones.size(), 2u);
    if (r.reply.graveStones.size() == 2) {
        // A position packed into one number: 2 + 3 * 44 = 134. decodeBattle expects its buildings
        // in the same form.
        EXPECT_EQ(r.reply.graveStones[0]->cell, 2 + 3 * 44);
        EXPECT_EQ(r.reply.graveStones[0]->kind, 0);
        EXPECT_EQ(r.reply.graveStones[1]->kind, 1);
    }
    auto* factory = as<SpellFactoryObject>(o[12]);
    EXPECT_EQ(factory->spellQueue.size(), 1u);
    if (factory->spellQueue.size() == 1) {
        EXPECT_EQ(factory->spellQueue[0].type, "SPE_1");
        EXPECT_EQ(factory->spellQueue[0].count, 2);
        EXPECT_EQ(factory->spellQueue[0].level, 1) << "queued spells are level-1 records";
    }
    EXPECT_EQ(r.reply.spellList, (std::vector<TroopStruct>{{"SPE_1", 0, 3}}));
    auto* deco = as<DecorationObject>(o[13]);
    EXPECT_EQ(deco->startTime, 700);
    EXPECT_EQ(deco->valueA, 8);
    EXPECT_EQ(deco->valueB, 9);
    // Slots are numbered from 1 on the wire and from 0 here. The first jewel is sent for slot 1
    // and so lands at index 0, with jewel 9 at level 4; index 8 is slot 9.
    EXPECT_EQ(deco->jewelSlots[0], 9);
    EXPECT_EQ(deco->jewelLevels[0], 4);
    EXPECT_EQ(deco->jewelLevels[8], 5);
    // Slots can also hold a marker for being locked, which must survive the reading of the jewels
    // around it.
    EXPECT_EQ(deco->jewelSlots[4], DecorationObject::kSlotLocked);
    auto* altar = as<KQBarrack>(o[14]);
    EXPECT_FLOAT_EQ(altar->hitPointsAtMark, 800.0f);
    EXPECT_EQ(altar->markTime, 1699000000);
    EXPECT_TRUE(altar->heroFlag);
    auto* rose = as<Rose>(o[15]);
    EXPECT_EQ(rose->type, "ROS_1");
    EXPECT_EQ(rose->roseValue, 2);
    EXPECT_EQ(rose->state, 3);
    EXPECT_EQ(rose->posX, 41);
    EXPECT_EQ(r.reply.modeIds, (std::vector<int>{7}));
    EXPECT_EQ(r.reply.modes, (std::vector<int>{1}));
    EXPECT_EQ(r.reply.getRemaining(), 0);
    return true;
}

// Reads the list of trained troops; the third value of each record is expected to be 0.
bool decodeTroops(const Payload& p, bool check) {
    Read<CmdReceiveTroopInfo> r(p);
    if (!check || !r.ok) return r.ok;
    EXPECT_EQ(r.reply.troops, (std::vector<TroopStruct>{{"ARM_1", 20, 0}, {"ARM_4", 3, 0}}));
    return true;
}

// A live battle, read into the same BattleDescription that a replay fills in decodeReplay. The
// values that only one of the two carries are checked in both, so that neither reader sets what is
// not its own.
bool decodeBattle(const Payload& p, bool check) {
    Read<CmdReceiveBattleInfo> r(p);
    if (!check || !r.ok) return r.ok;
    const BattleDescription& b = r.reply.description;
    EXPECT_EQ(b.opponentId, 5151);
    EXPECT_EQ(b.opponentName, "Bob");
    EXPECT_EQ(b.trophiesWin, 30);
    EXPECT_EQ(b.trophiesLose, 12);
    EXPECT_FALSE(b.noNext);
    EXPECT_EQ(b.attackerClanName, "Ravens");
    EXPECT_EQ(b.attackerClanAvatar, 0);
    EXPECT_EQ(b.defenderClanName, "Owls");
    EXPECT_EQ(b.defenderClanAvatar, 4);
    // 20 + 20 * 44 is 900, the number that decodeReplay writes out for the same town hall, and 30
    // + 30 * 44 is 1350.
    EXPECT_EQ(b.buildings, (std::vector<BattleBuilding>{{1, "TOW_1", 20 + 20 * 44, 5, 1000, 2000, 50, 2},
                                                        {2, "STO_3", 30 + 30 * 44, 2, 0, 0, 300, 1}}));
    EXPECT_EQ(b.army, (std::vector<TroopStruct>{{"ARM_1", 20, 3}}));
    EXPECT_EQ(b.attackerClanTroops, (std::vector<TroopStruct>{{"ARM_2", 3, 2}}));
    EXPECT_TRUE(b.defenderClanTroops.empty());
    EXPECT_EQ(b.heroValues, (std::vector<int>{0, 0, 5}));
    // All seven bonuses differ, so two of them swapped in the reader would show.
    EXPECT_EQ(b.bonuses, (std::array<double, BattleDescription::BonusCount>{10.0, 20.0, 25.0, 5.0, 1.5, 2.5, 3.5}));
    // The array is indexed by enumerators, so these three lines tie names to places: the first,
    // third and last value. Reordering the enumerators would pass the array comparison but fail
    // here.
    EXPECT_DOUBLE_EQ(b.bonuses[BattleDescription::TroopDamage], 10.0);
    EXPECT_DOUBLE_EQ(b.bonuses[BattleDescription::DefenceDamage], 25.0);
    EXPECT_DOUBLE_EQ(b.bonuses[BattleDescription::DarkElixirBonus], 3.5);
    EXPECT_EQ(b.rockMazeSeeds, 9);
    EXPECT_EQ(b.uranium, 44);
    EXPECT_EQ(b.thirdHeroType, "ARM_20");
    EXPECT_EQ(b.olympusValue, -1);
    EXPECT_EQ(b.olympusTroops, (std::vector<TroopStruct>{{"ARM_5", 2, 1}}));
    EXPECT_EQ(b.defenceModes, (std::vector<DefenceMode>{{2, 1}}));
    EXPECT_EQ(b.theme, 3);
    EXPECT_EQ(b.texts, (std::vector<std::string>{"sword", "x"}));
    EXPECT_EQ(b.bonusTicket, 51);
    EXPECT_DOUBLE_EQ(b.speedBonus, 0.25);
    EXPECT_DOUBLE_EQ(b.buildingHpBonus, 10.0);
    EXPECT_TRUE(b.summonLevels.empty()); // a live battle has none
    EXPECT_EQ(r.reply.getRemaining(), 0);
    return true;
}

bool decodeReplayList(const Payload& p, bool check) {
    // The last online time is not in the payload. It has to be set before reading, because the
    // reader drops the island reports that are not later than it.
    Read<CmdReceiveReplayBattleList> r(p, [](CmdReceiveReplayBattleList& l) { l.lastOnlineTime = 1700000000; });
    if (!check || !r.ok) return r.ok;
    const auto& d = r.reply.defenceLogs;
    EXPECT_EQ(d.size(), 2u);
    if (d.size() == 2) {
        EXPECT_EQ(d[0].logId, 31);
        EXPECT_EQ(d[0].opponentId, 900);
        EXPECT_EQ(d[0].opponentName, "Cy");
        EXPECT_EQ(d[0].opponentClanName, "Clan");
        // A loss of trophies is a negative number, so the sign must survive the reading.
        EXPECT_EQ(d[0].trophies, -7);
        EXPECT_EQ(d[0].stars, 2);
        EXPECT_EQ(d[0].percentage, 66);
        EXPECT_EQ(d[0].firstTime, 1600000000);
        EXPECT_EQ(d[0].battleTime, 1700000500);
        EXPECT_EQ(d[0].opponentLevel, 9);
        EXPECT_FALSE(d[0].flagF);
        EXPECT_TRUE(d[0].canRevenge);
        EXPECT_EQ(d[0].valueH, 1);
        EXPECT_EQ(d[0].valueK, 4);
        EXPECT_EQ(d[0].troops, (std::vector<TroopStruct>{{"ARM_1", 10, 2}}));
        EXPECT_TRUE(d[1].troops.empty()); // complete after its count of 0
    }
    EXPECT_EQ(r.reply.attackLogs.size(), 1u);
    if (!r.reply.attackLogs.empty()) {
        // The two troops of an attack log sit in the record itself, as in a defence log.
        EXPECT_EQ(r.reply.attackLogs[0].troops.size(), 2u);
    }
    // Only the report later than the last online time stays.
    EXPECT_EQ(r.reply.islandReports.size(), 1u);
    if (!r.reply.islandReports.empty()) {
        EXPECT_EQ(r.reply.islandReports[0].opponentName, "Hal");
        EXPECT_EQ(r.reply.islandReports[0].trophies, 12);
        // One second after the last online time set above, so this report lies just past the
        // limit.
        EXPECT_EQ(r.reply.islandReports[0].firstTime, 1700000001);
    }
    return true;
}

// A recorded battle: the description holds what it shares with a live one, and the record adds the
// times, the result and the drops.
bool decodeReplay(const Payload& p, bool check) {
    Read<CmdReceiveReplayBattleInfo> r(p);
    if (!check || !r.ok) return r.ok;
    const ReplayRecord& rec = r.reply.record;
    const BattleDescription& b = rec.description;
    EXPECT_EQ(b.opponentId, 4242); // the replay's user id
    EXPECT_EQ(b.opponentName, "Bob");
    EXPECT_EQ(b.attackerClanName, "Ravens");
    EXPECT_EQ(b.attackerClanAvatar, 1);
    EXPECT_EQ(b.defenderClanName, "Owls");
    EXPECT_EQ(b.defenderClanAvatar, 4);
    EXPECT_EQ(rec.replayValues, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(rec.percentage, 87);
    EXPECT_EQ(rec.startTime, 1700000000);
    EXPECT_EQ(rec.endTime, 1700000180);
    // In this fixture 5400 ticks cover the 180 seconds between start and end, which is 30 ticks a
    // second.
    EXPECT_EQ(rec.endTick, 5400);
    EXPECT_EQ(b.buildings, (std::vector<BattleBuilding>{{1, "TOW_1", 900, 5, 1000, 2000, 0, 2}}));
    // The drops are checked in the order they were recorded, with rising ticks.
    EXPECT_EQ(rec.drops.size(), 2u);
    if (rec.drops.size() == 2) {
        EXPECT_EQ(rec.drops[0].type, "ARM_1");
        EXPECT_EQ(rec.drops[0].cell, 100);
        EXPECT_EQ(rec.drops[0].level, 3);
        EXPECT_EQ(rec.drops[0].tick, 600);
        EXPECT_EQ(rec.drops[1].type, "ARM_2");
        EXPECT_EQ(rec.drops[1].cell, 101);
        EXPECT_EQ(rec.drops[1].level, 2);
        EXPECT_EQ(rec.drops[1].tick, 630);
    }
    EXPECT_EQ(b.attackerClanTroops, (std::vector<TroopStruct>{{"ARM_3", 4, 2}}));
    EXPECT_TRUE(b.defenderClanTroops.empty());
    EXPECT_EQ(b.heroValues, (std::vector<int>{1, 0, 0}));
    // Values 1 to 7 in order, so a bonus read into the wrong place is visible at once.
    EXPECT_EQ(b.bonuses, (std::array<double, BattleDescription::BonusCount>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(b.thirdHeroType, "ARM_21");
    EXPECT_EQ(b.defenceModes, (std::vector<DefenceMode>{{1, 2}}));
    EXPECT_EQ(b.theme, 1);
    EXPECT_DOUBLE_EQ(b.speedBonus, 0.5);
    EXPECT_DOUBLE_EQ(b.buildingHpBonus, 12.0);
    // Summon levels come with a record only; decodeBattle expects the list to be empty.
    EXPECT_EQ(b.summonLevels, (std::vector<TroopStruct>{{"ARM_9", 1, 4}}));
    // Not in a record at all.
    EXPECT_TRUE(b.army.empty());
    EXPECT_EQ(b.trophiesWin, 0);
    EXPECT_EQ(b.trophiesLose, 0);
    // The constant for a battle without this value, which the description must keep when the
    // reader does not set it.
    EXPECT_EQ(b.olympusValue, BattleDescription::kNoOlympus);
    EXPECT_EQ(r.reply.getRemaining(), 0);
    return true;
}

// The points are checked by their number only; the total after them shows that the reader was
// still in step when it had read them.
bool decodeSingleMap(const Payload& p, bool check) {
    Read<CmdReceiveSingleMap> r(p);
    if (!check || !r.ok) return r.ok;
    EXPECT_EQ(r.reply.firstValue, 6);
    EXPECT_EQ(r.reply.points.size(), 2u);
    EXPECT_EQ(r.reply.starTotal, 5);
    return true;
}

// Two items are read in a row, so the values of the second come out right only if the first took
// exactly its own bytes.
bool decodeItems(const Payload& p, bool check) {
    Read<CmdReceiveItemInfo> r(p);
    if (!check || !r.ok) return r.ok;
    EXPECT_EQ(r.reply.items.size(), 2u);
    if (r.reply.items.size() == 2) {
        EXPECT_EQ(r.reply.items[0].id, 501);
        EXPECT_EQ(r.reply.items[0].type, 10);
        EXPECT_EQ(r.reply.items[1].level, 2);
        EXPECT_EQ(r.reply.items[1].count, 1);
    }
    return true;
}

// Ranking entries are read into the same UserInfoStruct as the player's profile, but fill a
// different part of it, such as wins and the change of rank.
bool decodeRanking(const Payload& p, bool check) {
    Read<CmdReceiveRanking> r(p);
    if (!check || !r.ok) return r.ok;
    EXPECT_EQ(r.reply.kind, 1);
    EXPECT_EQ(r.reply.list.size(), 2u);
    if (r.reply.list.size() == 2) {
        const UserInfoStruct& a = r.reply.list[0];
        EXPECT_EQ(a.userId, 4242);
        EXPECT_EQ(a.level, 12);
        EXPECT_EQ(a.trophies, 830);
        EXPECT_EQ(a.name, "Ada");
        EXPECT_EQ(a.clan.id, 31);
        EXPECT_EQ(a.clan.name, "Owls");
        EXPECT_EQ(a.clan.avatar, 7);
        EXPECT_EQ(a.attackWins, 40);
        EXPECT_EQ(a.defenceWins, 9);
        EXPECT_EQ(a.rankChange, 2);
        // Read as unsigned, the same byte would give 253.
        EXPECT_EQ(r.reply.list[1].rankChange, -3); // the change is a signed byte
    }
    EXPECT_EQ(r.reply.getRemaining(), 0);
    return true;
}

// Built on the first call and shared by the tests that loop over it. A reply added here is covered
// both by the full decoding and by all the cuts. The two 1001 entries wrap their functions in
// lambdas to fix whether the extra block is present.
const std::vector<ReplyCase>& replyCases() {
    static const std::vector<ReplyCase> cases = {
        {"1001 without block P", [] { return player1001(false); },
         [](const Payload& p, bool c) { return decodePlayer(p, c, false); }},
        {"1001 with block P", [] { return player1001(true); },
         [](const Payload& p, bool c) { return decodePlayer(p, c, true); }},
        {"1002 minimal", city1002Minimal, decodeCityMinimal},
        {"1002 full", city1002Full, decodeCityFull},
        {"1003", troops1003, decodeTroops},
        {"9001", battle9001, decodeBattle},
        {"9009", singleMap9009, decodeSingleMap},
        {"9010", replayList9010, decodeReplayList},
        {"9011", replay9011, decodeReplay},
        {"10001", items10001, decodeItems},
        {"1016", ranking1016, decodeRanking},
    };
    return cases;
}

// With check set, the decoder compares the records, and its return value separately confirms that
// the full payload was accepted.
TEST(ReplyReaders, FixturesDecodeIntoTheirRecords) {
    for (const ReplyCase& c : replyCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.decode(c.payload(), true));
    }
}

// Cuts each payload short at every length and requires a refusal. This is what forces a reader to
// check the size before each single field, and not just once at the start.
TEST(ReplyReaders, EveryTruncationIsReportedAndNotTakenAsWhole) {
    for (const ReplyCase& c : replyCases()) {
        testing_support::forEveryCut(c.name, c.payload(), [&](const Payload& cut) {
            // A new capture for each cut, so a message from an earlier cut cannot stand in for one
            // that is absent.
            testing_support::LogCapture log;
            // No records are compared here, since a cut payload has none to expect; false means
            // the reader noticed the missing bytes.
            EXPECT_FALSE(c.decode(cut, false));
            EXPECT_TRUE(log.contains("short or malformed body"));
        });
    }
}

TEST(ReplyReaders, ErrorByteStopsAfterTheHeader) {
    // An error reply to 1001 does not zero the profile or set a clock from its bytes.
    Payload p = player1001(true);
    // The fourth byte of a reply is its error code. Any value but 0 used here makes the reader
    // stop, although a complete body follows.
    p[3] = 5;
    Read<CmdReceiveGetPlayerInfo> player(p);
    // An error reply counts as read correctly; the caller tells it apart by the error code and not
    // by this result.
    EXPECT_TRUE(player.ok);
    EXPECT_EQ(player.reply.getErrorCode(), 5);
    // The payload holds user 4242, so 0 shows that the body was not touched.
    EXPECT_EQ(player.reply.info.userId, 0);
    EXPECT_EQ(player.reply.serverTime, 0);
    // Just behind the header's four bytes, with the whole body unread.
    EXPECT_EQ(player.reply.getPosition(), 4);

    Payload city = city1002Full();
    city[3] = 1;
    // Read without the clan flag, with which this body would not line up. It is accepted all the
    // same, because the error byte ends the reading before the body begins.
    Read<CmdReceiveBuildingInfo> c(city);
    EXPECT_TRUE(c.ok);
    EXPECT_TRUE(c.reply.objects.empty());

    // Header only: an error reply needs no body at all.
    Read<CmdReceiveBattleInfo> battle(wire_bytes::reply(battle_cmd::GET_BATTLE_INFO, 7, wire_bytes::Body()));
    EXPECT_TRUE(battle.ok);
    EXPECT_TRUE(battle.reply.description.buildings.empty());
}

// The second argument replaces the account source in the fixture, which decodePlayer expects to be
// 3. For 14 the reader fills the source text from its own static label.
TEST(ReplyReaders, AccountSource14GetsItsLabel) {
    Read<CmdReceiveGetPlayerInfo> r(player1001(false, 14));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.reply.info.sourceText, CmdReceiveGetPlayerInfo::source14Label);
}

TEST(ReplyReaders, CastleWithoutShownClanHasNoClanFields) {
    // The same full city read as if the shown player had no clan leaves the castle's avatar and
    // name bytes unread, so the body no longer lines up and is refused whole.
    Read<CmdReceiveBuildingInfo> r(city1002Full());
    EXPECT_FALSE(r.ok);
    // Nine objects stand before the castle in this body, but none of them may remain after the
    // refusal.
    EXPECT_TRUE(r.reply.objects.empty());
}

// A count or slot number comes from the payload and must be checked before memory is reserved or
// an array is indexed with it. Each case keeps the rest of the reply well formed, so that the one
// bad value is the reason for the refusal.
TEST(ReplyReaders, ImpossibleCountsAndSlotsAreRefusedBeforeAllocating) {
    using wire_bytes::Body;
    testing_support::LogCapture log;
    // 1003 claiming 2^31-1 troops in an 8-byte body.
    Body lying;
    // The largest 32-bit int as the count, followed by the bytes of one troop at most.
    lying.intv(0x7FFFFFFF).str("A").shortv(1);
    Read<CmdReceiveTroopInfo> troops(wire_bytes::reply(training_cmd::GET_TROOP_INFO, 0, lying));
    EXPECT_FALSE(troops.ok);
    EXPECT_TRUE(troops.reply.troops.empty());

    // A negative count.
    Body negative;
    // Minus one would become a huge size if it were converted to an unsigned type unchecked.
    negative.intv(-1);
    Read<CmdReceiveTroopInfo> neg(wire_bytes::reply(training_cmd::GET_TROOP_INFO, 0, negative));
    EXPECT_FALSE(neg.ok);

    // A decoration jewel in slot 10 (slots are 1 to 9); and in slot 0.
    for (int slot : {0, 10}) {
        // A fresh copy for each slot, because the byte is overwritten below and the search needs
        // the original marker.
        Payload city = city1002Full();
        // The first jewel's slot byte follows "DEC_1" ... k; find it by its marker bytes 8 9 2 1 9 4.
        const char marker[] = {8, 9, 2, 1, 9, 4};
        auto at = std::search(city.begin(), city.end(), marker, marker + 6);
        // Stops the test if the marker is not found; the write below would otherwise go past the
        // end.
        ASSERT_NE(at, city.end());
        // Index 3 of the marker is the 1 that names the slot; 8 and 9 before it are the
        // decoration's two values.
        at[3] = static_cast<char>(slot);
        // The clan flag is set so that the castle reads correctly and the refusal comes from the
        // slot.
        Read<CmdReceiveBuildingInfo> r(city, [](CmdReceiveBuildingInfo& c) { c.shownPlayerHasClan = true; });
        EXPECT_FALSE(r.ok) << slot;
        EXPECT_TRUE(r.reply.objects.empty());
    }
    EXPECT_TRUE(log.contains("short or malformed body"));

    // A ranking claiming 200 players in one entry's bytes; an empty one keeps its kind.
    Payload ranking = ranking1016();
    // The kind follows the four header bytes at index 4 and the count is at index 5, the same
    // layout as the empty ranking built below.
    ranking[5] = static_cast<char>(200);
    EXPECT_FALSE(Read<CmdReceiveRanking>(ranking).ok);
    Read<CmdReceiveRanking> empty(wire_bytes::reply(player_cmd::GET_RANK, 0, Body().byte(0).byte(0)));
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.reply.kind, 0);
    EXPECT_TRUE(empty.reply.list.empty());
}

// Checks both ends of each range a recorded drop may have, and the number of drops, with one case
// on the limit and one just past it.
TEST(ReplyReaders, ARecordedDropOffTheBattleGridOutOfLevelsOrBeyondABattlesCountIsRefused) {
    using Reply = CmdReceiveReplayBattleInfo;
    constexpr int kLastCell = Reply::kDropCells - 1;
    // A valid drop that is placed before the tested ones. It makes the tested drop number 1 in the
    // log, counting from 0.
    const ReplayDropStruct fine{"ARM_1", 100, 3, 600};
    const struct {
        const char* name;
        ReplayDropStruct drop;
        // The valid first drop comes on top of these. kMostDrops - 1 copies therefore make exactly
        // 6300 drops, which is accepted, and kMostDrops copies make 6301, which is not.
        int copies; // of the drop
        bool ok;
        // Null for the accepted cases, which do not look at the log.
        const char* logged;
    } cases[] = {
        {"the first cell, level 0", {"S_ARM_11", 0, 0, 600}, 1, true, nullptr},
        {"the last cell, the top level", {"ARM_1", kLastCell, Reply::kMostDropLevel, 600}, 1, true, nullptr},
        {"the god spells' centre", {"SPE_12", BattleMgr::kCentreCell, 1, 600}, 1, true, nullptr},
        {"a negative cell", {"ARM_1", -1, 3, 600}, 1, false, "drop 1 (ARM_1) at cell -1, level 3"},
        {"past the last cell", {"ARM_1", Reply::kDropCells, 3, 600}, 1, false, "at cell 17424, level 3"},
        {"a negative level", {"ARM_1", 100, -1, 600}, 1, false, "level -1: cells are 0 to 17423, levels 0 to 255"},
        {"past the top level", {"ARM_1", 100, Reply::kMostDropLevel + 1, 600}, 1, false, "level 256"},
        {"as many as a battle records", fine, Reply::kMostDrops - 1, true, nullptr},
        {"one more", fine, Reply::kMostDrops, false, "6301 drops, more than a battle records (6300)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        std::vector<ReplayDropStruct> drops{fine};
        // Appends the copies after the valid drop, so a reader that checked just the first one
        // would be caught.
        drops.insert(drops.end(), static_cast<size_t>(c.copies), c.drop);
        Read<Reply> r(replay9011WithDrops(drops));
        EXPECT_EQ(r.ok, c.ok);
        if (c.ok) {
            // An accepted record keeps all its drops; none is silently left out.
            EXPECT_EQ(r.reply.record.drops.size(), drops.size());
        } else {
            // One bad drop refuses the record as a whole, and the valid drop before it does not
            // stay either.
            EXPECT_TRUE(r.reply.record.drops.empty());
            EXPECT_TRUE(log.contains(c.logged));
            // Two messages are expected: the one above names the drop or the count at fault, and
            // this is the general one that the cut payloads produce too.
            EXPECT_TRUE(log.contains("short or malformed body"));
        }
    }
}

} // namespace

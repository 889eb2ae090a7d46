#include "ReplayHarness.h"

#include "ClientProbe.h"
#include "CityMapStage.h"
#include "StartupServers.h"
#include "Engine/Network/OrvoClient.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/BattleObjects/Bullet.h"
#include "Game/BattleObjects/TroopObject.h"
#include "Game/BattleObjects/Zeus.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/GameViews.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Replay/ReplayMgr.h"
#include "Game/Screens/GameScreen.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

namespace testing_support {

namespace {

// The display generator's seed for tap i: a fixed one per tap, apart from the run's stream, so the
// tapped battle cell is the same whatever the stream.
constexpr long kTapSeedBase = 20270101;
// The full checksum string goes in the golden file this often (and at the last tick).
constexpr int kFullCheckSumTicks = 100;
// The messages kept.
constexpr int kKeptCommands[] = {9002, 9012, 9003};
// Ticks looped at most after the end for the result delay.
constexpr int kMostResultTicks = 600;
// The research the server's player has when a battle is to be replayed: every code a battle
// summons (the king's barbarians, the queen's archers, the witch's and the traps' skeletons, the
// golem's golemites) at a level other than 1, so a replay must take the recorded levels.
constexpr const char* kSummonResearch = R"([["ARM_1", 2], ["ARM_2", 2], ["DAR_5", 2], ["DAR_7", 2], ["DAR_8", 2]])";

using B = ReplayBuilding;
using W = ReplayWallLine;
using A = ReplayArmy;
using T = ReplayTap;
using E = ReplayExpectation;

// A ring of walls around the square from (x, y) with sides of `side` cells.
std::vector<ReplayWallLine> ring(int x, int y, int side, int level = 1) {
    return {W{x, y, side, false, level}, W{x, y + side - 1, side, false, level}, W{x, y + 1, side - 2, true, level},
            W{x + side - 1, y + 1, side - 2, true, level}};
}

// `count` taps of one code from the tick on, every 4 ticks (past the debounce), at one city point.
std::vector<ReplayTap> taps(int tick, const std::string& code, int count, double x, double y) {
    std::vector<ReplayTap> out;
    for (int i = 0; i < count; ++i) out.push_back(T{tick + 4 * i, code, x, y, -1});
    return out;
}

ReplayScenario make(std::string name, std::vector<ReplayBuilding> buildings, std::vector<ReplayWallLine> walls,
                    std::vector<ReplayArmy> army, std::vector<std::vector<ReplayTap>> tapGroups, int tickLimit,
                    std::vector<ReplayExpectation> expected) {
    ReplayScenario s;
    s.name = std::move(name);
    s.buildings = std::move(buildings);
    s.walls = std::move(walls);
    s.army = std::move(army);
    for (auto& group : tapGroups) s.taps.insert(s.taps.end(), group.begin(), group.end());
    std::stable_sort(s.taps.begin(), s.taps.end(), [](const T& a, const T& b) { return a.tick < b.tick; });
    s.tickLimit = tickLimit;
    s.expected = std::move(expected);
    return s;
}

// A use of the code on the tick that is not a tap on the map.
[[maybe_unused]] ReplayTap use(int tick, const std::string& code, ReplayTap::How how) {
    ReplayTap t{tick, code, 0, 0, -1};
    t.how = how;
    return t;
}

// The town hall in the middle with some loot, defences DEF_1..DEF_4 around it.
std::vector<ReplayBuilding> base(std::vector<ReplayBuilding> more) {
    std::vector<ReplayBuilding> b = {B{"TOW_1", 20, 20, 1, 1000, 1000, 0}, B{"DEF_1", 14, 20, 1}, B{"DEF_2", 27, 20, 1},
                                     B{"DEF_3", 20, 14, 1}, B{"DEF_4", 20, 27, 1}};
    b.insert(b.end(), more.begin(), more.end());
    return b;
}

void classicScenarios(std::vector<ReplayScenario>& s) {
    // Melee units walk into a walled town hall; the giants' defence stands in a ring of its own.
    std::vector<ReplayWallLine> walls = ring(18, 18, 8);
    for (const ReplayWallLine& w : ring(26, 19, 5)) walls.push_back(w);
    s.push_back(make("melee_against_walls", base({}), walls, {A{"ARM_1", 8, 1}, A{"ARM_4", 2, 1}},
                     {taps(120, "ARM_4", 2, 40.5, 22.5), taps(130, "ARM_1", 8, 40.5, 23.5)}, 1100,
                     {E{E::WALL_HIT_BY, "ARM_4"}, E{E::WALL_HIT_BY, "ARM_1"}}));
    // Archers reach over a wall line in front of a cannon.
    s.push_back(make("archers_over_walls", base({B{"STO_1", 34, 20, 1, 1500, 0, 0}}), {W{32, 19, 6, true, 2}},
                     {A{"ARM_2", 8, 1}}, {taps(120, "ARM_2", 8, 41.5, 21.5)}, 1100, {E{E::FIRED_BY, "ARM_2"}}));
    // Wall breakers open a walled storage for barbarians.
    s.push_back(make("wall_breakers_against_walled_storage", base({B{"STO_2", 33, 30, 1, 0, 1500, 0}}),
                     ring(32, 29, 5, 2), {A{"ARM_5", 4, 1}, A{"ARM_1", 4, 1}},
                     {taps(120, "ARM_5", 4, 41.5, 31.5), taps(150, "ARM_1", 4, 41.5, 32.5)}, 1100,
                     {E{E::WALL_HIT_BY, "ARM_5"}}));
    // Balloons strong enough to bomb the defences, an air defence among them.
    s.push_back(make("balloons_against_air_defence", base({B{"DEF_5", 30, 12, 1}}), {}, {A{"ARM_6", 8, 2}},
                     {taps(120, "ARM_6", 8, 41.5, 10.5)}, 1100, {E{E::FIRED_BY, "ARM_6"}, E{E::FIRED_BY, "DEF_5"}}));
    // Healers follow giants.
    s.push_back(make("healers_behind_giants", base({}), {}, {A{"ARM_4", 3, 1}, A{"ARM_8", 2, 1}},
                     {taps(120, "ARM_4", 3, 41.5, 24.5), taps(180, "ARM_8", 2, 41.5, 24.5)}, 1100,
                     {E{E::FIRED_BY, "ARM_8"}, E{E::HEALS, ""}}));
    // Bombs on the way in: one blast for several barbarians, two traps in a row.
    s.push_back(make("bombs_with_capacity", base({B{"TRA_1", 33, 22, 1}, B{"TRA_1", 31, 22, 2}}), {},
                     {A{"ARM_1", 10, 1}}, {taps(120, "ARM_1", 10, 40.5, 22.5)}, 900,
                     {E{E::ONE_BLAST_HIT, "TRA_1", 2}}));
    // An air mine under the balloons' way.
    s.push_back(make("air_mine_under_balloons", base({B{"TRA_4", 32, 18, 1}}), {}, {A{"ARM_6", 3, 1}},
                     {taps(120, "ARM_6", 3, 41.5, 18.5)}, 900, {E{E::ONE_BLAST_HIT, "TRA_4"}}));
    // A skeleton trap wakes in the barbarians' path.
    s.push_back(make("skeleton_trap", base({B{"TRA_7", 33, 21, 1}}), {}, {A{"ARM_1", 6, 1}},
                     {taps(120, "ARM_1", 6, 40.5, 21.5)}, 900, {E{E::RELEASED, "TRA_7", 4}}));
    // The first deployment comes while scouting, before tick 90.
    s.push_back(
        make("deployment_while_scouting", base({}), {}, {A{"ARM_1", 4, 1}, A{"ARM_2", 2, 1}},
             {taps(30, "ARM_1", 2, 40.5, 22.5), taps(60, "ARM_2", 2, 40.5, 22.5), taps(400, "ARM_1", 2, 22.5, 40.5)},
             900, {E{E::DEPLOYED_BEFORE, "", 1, 90}}));
    // A tap on a tree deploys on the tree's edge, though its cells take no drop.
    s.push_back(make("tap_on_obstacle_edge", base({B{"OBS_1", 36, 36, 1}}), {}, {A{"ARM_1", 4, 1}},
                     {{T{120, "ARM_1", 0, 0, 5}, T{124, "ARM_1", 0, 0, 5}}, taps(130, "ARM_1", 2, 41.5, 31.5)}, 900,
                     {E{E::EDGE_DEPLOYMENTS, "", 2}}));
}

// The dark troops, the skeletons, the baby dragon and the miner.
void newerTroopScenarios(std::vector<ReplayScenario>& s) {
    // Minions fly over everything and spit at what they find.
    s.push_back(make("minions", base({}), {}, {A{"DAR_1", 8, 1}}, {taps(120, "DAR_1", 8, 41.5, 21.5)}, 1100,
                     {E{E::FIRED_BY, "DAR_1"}}));
    // Hog riders jump the walls around the archer tower and go for the defences.
    s.push_back(make("hog_riders_over_walls", base({}), ring(26, 19, 5), {A{"DAR_2", 6, 1}},
                     {taps(120, "DAR_2", 6, 41.5, 21.5)}, 1100, {E{E::STRUCK_BY, "DAR_2", 2}}));
    // Valkyries swing through a crowd of storages and camps.
    s.push_back(make("valkyries_in_a_crowd",
                     base({B{"STO_1", 30, 24, 1, 500, 0, 0}, B{"STO_2", 33, 24, 1, 0, 500, 0}, B{"AMC_1", 30, 27, 1},
                           B{"BAR_1", 34, 27, 1}}),
                     {}, {A{"DAR_3", 4, 1}}, {taps(120, "DAR_3", 4, 41.5, 26.5)}, 1100, {E{E::STRUCK_BY, "DAR_3", 3}}));
    // A golem walks into a crowd of defences and breaks into golemites.
    s.push_back(make("golem_splitting",
                     base({B{"DEF_2", 31, 17, 2}, B{"DEF_2", 31, 24, 2}, B{"DEF_2", 34, 20, 2}, B{"DEF_3", 27, 14, 2},
                           B{"DEF_3", 27, 27, 2}, B{"DEF_1", 24, 16, 2}, B{"DEF_1", 24, 25, 2}}),
                     {}, {A{"DAR_4", 1, 1}}, {taps(120, "DAR_4", 1, 41.5, 21.5)}, 1500, {E{E::PRESENT, "DAR_5", 2}}));
    // A witch raises skeletons as she goes.
    s.push_back(make("witch_raising_skeletons", base({}), {}, {A{"DAR_6", 2, 1}}, {taps(120, "DAR_6", 2, 41.5, 21.5)},
                     1100, {E{E::PRESENT, "DAR_7", 2}}));
    // Baby dragons apart and together.
    s.push_back(make("baby_dragons", base({}), {}, {A{"ARM_16", 3, 1}},
                     {taps(120, "ARM_16", 2, 41.5, 21.5), taps(160, "ARM_16", 1, 21.5, 41.5)}, 1100,
                     {E{E::FIRED_BY, "ARM_16"}}));
    // Miners dig under the defences' fire and surface to strike.
    s.push_back(make("miners", base({}), {}, {A{"ARM_17", 6, 1}}, {taps(120, "ARM_17", 6, 41.5, 21.5)}, 1100,
                     {E{E::STRUCK_BY, "ARM_17", 2}}));
    // The air skeleton trap wakes under the minions.
    s.push_back(make("air_skeleton_trap", base({B{"TRA_6", 33, 21, 1}}), {}, {A{"DAR_1", 6, 1}},
                     {taps(120, "DAR_1", 6, 41.5, 21.5)}, 900,
                     {E{E::RELEASED, "TRA_6", 2}, E{E::PRESENT, "DAR_8", 2}}));
}

// Heroes and gods, attacking and defending.
void heroScenarios(std::vector<ReplayScenario>& s) {
    // The king calls barbarians and boosts those around him.
    s.push_back(
        make("king_ability_among_barbarians", base({}), {}, {A{"ARM_11", 1, 2}, A{"ARM_1", 6, 1}},
             {taps(120, "ARM_1", 6, 40.5, 22.5), taps(150, "ARM_11", 1, 40.5, 22.5), {use(200, "ARM_11", T::SKILL)}},
             1100, {E{E::PRESENT, "ARM_1", 8}, E{E::BOOSTED, "", 3}, E{E::STRUCK_BY, "ARM_11"}}));
    // The queen shoots and calls archers.
    s.push_back(make("queen_ability", base({}), {}, {A{"ARM_12", 1, 2}},
                     {taps(120, "ARM_12", 1, 40.5, 22.5), {use(260, "ARM_12", T::SKILL)}}, 1100,
                     {E{E::FIRED_BY, "ARM_12", 3}, E{E::PRESENT, "ARM_2", 4}}));
    // A defending king waits by his altar and fights the barbarians coming near.
    ReplayScenario defending = make("defending_king_engaged", base({B{"KQB_1", 30, 30, 1}}), {}, {A{"ARM_1", 8, 1}},
                                    {taps(120, "ARM_1", 8, 40.5, 33.5)}, 1100,
                                    {E{E::STRUCK_BY, "ARM_11"}, E{E::PRESENT, "ARM_11"}});
    defending.defenderHeroes = {1, 0, 0};
    s.push_back(defending);
    // Zeus's bolts, their chain over the buildings by the east defence and his strikes from the
    // sky.
    s.push_back(make("zeus_ability", base({B{"BDH_1", 32, 21, 1}, B{"BDH_1", 32, 23, 1}, B{"BDH_1", 30, 22, 1}}), {},
                     {A{"ARM_13", 1, 1}}, {taps(140, "ARM_13", 1, 40.5, 22.5), {use(300, "ARM_13", T::SKILL)}}, 1100,
                     {E{E::FIRED_BY, "ARM_13", 3}, E{E::CHAINED, "", 1}}));
    // A defending Zeus comes out of the third altar and shoots the barbarians coming near.
    ReplayScenario defendingGod = make("defending_god_engaged", base({B{"KQB_3", 30, 30, 1}}), {}, {A{"ARM_1", 8, 1}},
                                       {taps(120, "ARM_1", 8, 40.5, 33.5)}, 1100,
                                       {E{E::PRESENT, "ARM_13"}, E{E::FIRED_BY, "ARM_13"}});
    defendingGod.defenderHeroes = {0, 0, 1};
    defendingGod.thirdHero = "ARM_13";
    s.push_back(defendingGod);
    // Hera behind giants: her shots, her stuns and her heal.
    s.push_back(
        make("hera_ability", base({}), {}, {A{"ARM_14", 1, 1}, A{"ARM_4", 4, 1}},
             {taps(120, "ARM_4", 4, 40.5, 22.5), taps(140, "ARM_14", 1, 40.5, 22.5), {use(420, "ARM_14", T::SKILL)}},
             1100, {E{E::FIRED_BY, "ARM_14", 3}, E{E::HEALS, "", 1}, E{E::STUNNED, "", 1}}));
    // Ares goes for the defences; his ability makes him immune for a while, and his passive skill
    // rains fire on his targets.
    s.push_back(make("ares_ability", base({}), {}, {A{"ARM_15", 1, 1}},
                     {taps(120, "ARM_15", 1, 40.5, 22.5), {use(300, "ARM_15", T::SKILL)}}, 1100,
                     {E{E::STRUCK_BY, "ARM_15", 3}, E{E::PRESENT, "SPE_7", 1}, E{E::FIRED_BY, "SPE_7", 1}}));
}

// Spells dropped on the map and the instant ones.
void spellScenarios(std::vector<ReplayScenario>& s) {
    // Two lightnings on the east defence.
    s.push_back(make("lightning_on_a_defence", base({}), {}, {A{"SPE_1", 2, 1}}, {taps(120, "SPE_1", 2, 28.5, 21.5)},
                     700, {E{E::FIRED_BY, "SPE_1", 12}}));
    // Giants under the defences' fire, a healing spell on them.
    s.push_back(make("healing_behind_giants", base({}), {}, {A{"ARM_4", 4, 1}, A{"SPE_2", 1, 1}},
                     {taps(120, "ARM_4", 4, 41.5, 21.5), taps(330, "SPE_2", 1, 31.5, 21.5)}, 1100,
                     {E{E::HEALS, "", 4}, E{E::PRESENT, "SPE_2"}}));
    // A rage on barbarians just deployed.
    s.push_back(make("rage_on_barbarians", base({}), {}, {A{"ARM_1", 8, 1}, A{"SPE_3", 1, 1}},
                     {taps(120, "ARM_1", 8, 40.5, 22.5), taps(160, "SPE_3", 1, 38.5, 22.5)}, 1100,
                     {E{E::BOOSTED, "", 4}}));
    // Barbarians at the wall ring of the east defence, a jump spell on the ring.
    s.push_back(make("jump_over_a_wall_ring", base({}), ring(26, 19, 5), {A{"ARM_1", 8, 1}, A{"SPE_4", 1, 1}},
                     {taps(120, "ARM_1", 8, 40.5, 21.5), taps(300, "SPE_4", 1, 30.5, 21.5)}, 1100,
                     {E{E::PRESENT, "SPE_4"}, E{E::STRUCK_BY, "ARM_1"}, E{E::JUMPING, "", 1}}));
    // Giants at the east defence, a freeze on it.
    s.push_back(make("freeze_on_defences", base({}), {}, {A{"ARM_4", 3, 1}, A{"SPE_5", 1, 1}},
                     {taps(120, "ARM_4", 3, 41.5, 21.5), taps(300, "SPE_5", 1, 28.5, 21.5)}, 1100,
                     {E{E::FROZEN, "", 1}, E{E::PRESENT, "SPE_5"}}));
    // The event's spells from their panel while giants or barbarians attack.
    s.push_back(make("super_healing", base({}), {}, {A{"ARM_4", 4, 1}, A{"SPE_11", 1, 1}},
                     {taps(120, "ARM_4", 4, 41.5, 21.5), {use(520, "SPE_11", T::OLYMPUS)}}, 1100,
                     {E{E::HEALS, "", 4}}));
    s.push_back(make("super_damage", base({}), {}, {A{"ARM_1", 8, 1}, A{"SPE_12", 1, 1}},
                     {taps(120, "ARM_1", 8, 40.5, 22.5), {use(200, "SPE_12", T::OLYMPUS)}}, 1100,
                     {E{E::STRUCK_BY, "ARM_1"}, E{E::SUPER_BUFF, "SPE_12", 1}}));
    s.push_back(make("super_speed", base({}), {}, {A{"ARM_1", 8, 1}, A{"SPE_13", 1, 1}},
                     {taps(120, "ARM_1", 8, 40.5, 22.5), {use(160, "SPE_13", T::OLYMPUS)}}, 1100,
                     {E{E::STRUCK_BY, "ARM_1"}, E{E::SUPER_BUFF, "SPE_13", 1}, E{E::SUPER_SPEED, "", 8}}));
    // The Ares sword's button while barbarians attack.
    s.push_back(make("ares_sword", base({}), {}, {A{"ARM_1", 8, 1}, A{"ITB_1", 1, 1}},
                     {taps(120, "ARM_1", 8, 40.5, 22.5), {use(200, "ITB_1", T::SWORD)}}, 1100,
                     {E{E::STRUCK_BY, "ARM_1"}, E{E::ITEM_BUFFED, "", 8}}));
}

// The tesla, the inferno towers, the crossbows and the air sweeper.
void defenceScenarios(std::vector<ReplayScenario>& s) {
    // The air sweeper's facing up and to the right, where the balloons come from.
    constexpr int kSweeperFacing = 2;
    // Barbarians walk past a hidden tesla on their way to the town hall.
    s.push_back(make("hidden_tesla_in_the_way", base({B{"DEF_8", 31, 22, 1}}), {}, {A{"ARM_1", 8, 1}},
                     {taps(120, "ARM_1", 8, 40.5, 22.5)}, 1100, {E{E::FIRED_BY, "DEF_8"}}));
    // Giants stay on the inferno tower: its streak grows on each of them.
    s.push_back(make("inferno_on_giants", base({B{"DEF_9", 31, 21, 1}}), {}, {A{"ARM_4", 4, 1}},
                     {taps(120, "ARM_4", 4, 41.5, 22.5)}, 1100, {E{E::FIRED_BY, "DEF_9"}}));
    // A crowd of barbarians and archers inside the multi inferno's ring: several beams a shot.
    s.push_back(make(
        "multi_inferno_on_a_crowd", base({B{"DEF_10", 31, 21, 1}}), {}, {A{"ARM_1", 8, 1}, A{"ARM_2", 6, 1}},
        {taps(120, "ARM_1", 8, 40.5, 22.5), taps(160, "ARM_2", 6, 40.5, 23.5)}, 1100, {E{E::FIRED_BY, "DEF_10", 3}}));
    // The ground crossbow on barbarians; the other mode on balloons.
    s.push_back(make("crossbow_on_the_ground", base({B{"DEF_6", 31, 21, 1}}), {}, {A{"ARM_1", 8, 1}},
                     {taps(120, "ARM_1", 8, 40.5, 22.5)}, 1100, {E{E::FIRED_BY, "DEF_6"}}));
    s.push_back(make("crossbow_on_balloons", base({B{"DEF_7", 31, 21, 1}}), {}, {A{"ARM_6", 6, 1}},
                     {taps(120, "ARM_6", 6, 41.5, 22.5)}, 1100, {E{E::FIRED_BY, "DEF_7"}}));
    // Balloons come over the air sweeper's facing, which its owner turned toward them.
    s.push_back(make("air_sweeper_facing_the_balloons", base({B{"DEF_11", 24, 8, 1}}), {}, {A{"ARM_6", 6, 1}},
                     {taps(120, "ARM_6", 6, 41.5, 22.5)}, 1100, {E{E::FIRED_BY, "DEF_11"}}));
    s.back().defenceModes = {{static_cast<int>(base({}).size()), kSweeperFacing}};
}

// The troops and traps no battle above has: the goblin, the wizard, the dragon, the giant bomb,
// the spring plate and the seeking air mine. Short battles: each is played many times in the suite.
void remainingKindScenarios(std::vector<ReplayScenario>& s) {
    // Goblins run past the defences for a collector and a storage.
    s.push_back(make("goblins_for_the_resources",
                     base({B{"RES_1", 33, 21, 1, 500, 0, 0}, B{"STO_1", 30, 24, 1, 800, 0, 0}}), {}, {A{"ARM_3", 6, 1}},
                     {taps(120, "ARM_3", 6, 41.5, 22.5)}, 700, {E{E::RESOURCE_HIT_BY, "ARM_3", 3}}));
    // Wizards throw their fire at the east defence.
    s.push_back(make("wizards", base({}), {}, {A{"ARM_7", 4, 1}}, {taps(120, "ARM_7", 4, 41.5, 21.5)}, 700,
                     {E{E::FIRED_BY, "ARM_7", 3}}));
    // A dragon flies over a seeking air mine on its way in.
    s.push_back(make("dragon_over_a_seeking_air_mine", base({B{"TRA_5", 33, 21, 1}}), {}, {A{"ARM_9", 1, 1}},
                     {taps(120, "ARM_9", 1, 41.5, 21.5)}, 700,
                     {E{E::FIRED_BY, "ARM_9", 2}, E{E::ONE_BLAST_HIT, "TRA_5"}}));
    // Barbarians walk over a giant bomb and a spring plate.
    s.push_back(make("giant_bomb_and_spring_plate", base({B{"TRA_2", 33, 22, 1}, B{"TRA_3", 30, 22, 1}}), {},
                     {A{"ARM_1", 10, 1}}, {taps(120, "ARM_1", 10, 40.5, 22.5)}, 700,
                     {E{E::ONE_BLAST_HIT, "TRA_2"}, E{E::ONE_BLAST_HIT, "TRA_3", 2}}));
}

std::vector<ReplayScenario> makeScenarios() {
    std::vector<ReplayScenario> s;
    classicScenarios(s);
    newerTroopScenarios(s);
    heroScenarios(s);
    spellScenarios(s);
    defenceScenarios(s);
    remainingKindScenarios(s);
    return s;
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

int cityCell(int x, int y) { return x + y * MapMgr::kGridSize; }

// The JSON of the scenario's battle record (messages.py "battle").
std::string battleRecord(const ReplayScenario& s) {
    std::ostringstream o;
    o << R"({"opponent_id": 5151, "opponent_name": )" << jsonString(s.name)
      << R"(, "trophies_win": 30, "trophies_lose": 12, "buildings": [)";
    int id = 1;
    const char* comma = "";
    for (const ReplayBuilding& b : s.buildings) {
        o << comma << R"({"id": )" << id++ << R"(, "type": )" << jsonString(b.type) << R"(, "cell": )"
          << cityCell(b.x, b.y) << R"(, "level": )" << b.level << R"(, "gold": )" << b.gold << R"(, "elixir": )"
          << b.elixir << R"(, "dark_elixir": )" << b.darkElixir << "}";
        comma = ", ";
    }
    for (const ReplayWallLine& w : s.walls)
        for (int i = 0; i < w.length; ++i) {
            const int x = w.x + (w.alongY ? 0 : i), y = w.y + (w.alongY ? i : 0);
            o << comma << R"({"id": )" << id++ << R"(, "type": "WAL_1", "cell": )" << cityCell(x, y) << R"(, "level": )"
              << w.level << "}";
        }
    o << R"(], "army": [)";
    comma = "";
    for (const ReplayArmy& a : s.army) {
        o << comma << "[" << jsonString(a.code) << ", " << a.level << ", " << a.count << "]";
        comma = ", ";
    }
    o << R"(], "hero_values": [)";
    comma = "";
    for (int value : s.defenderHeroes) {
        o << comma << value;
        comma = ", ";
    }
    // The record numbers its buildings from 1 in the order above.
    o << R"(], "defence_modes": [)";
    comma = "";
    for (const auto& [index, mode] : s.defenceModes) {
        o << comma << "[" << index + 1 << ", " << mode << "]";
        comma = ", ";
    }
    o << R"(], "third_hero": )" << jsonString(s.thirdHero)
      << R"(, "bonuses": [0, 0, 0, 0, 0, 0, 0], "theme": 0, "bonus_ticket": 0})";
    return o.str();
}

// The end of the JSON value starting at `from` (an object: braces counted outside strings).
size_t endOfObject(const std::string& text, size_t from) {
    int depth = 0;
    bool inString = false;
    for (size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return i + 1;
        }
    }
    return std::string::npos;
}

std::string hex64(unsigned long long v) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", v);
    return buffer;
}

// What a replay must repeat of its battle: stars, percent, loot and the used list.
std::string resultOf(const BattleMgr& battle) {
    std::ostringstream o;
    o << "stars " << battle.stars << " percent " << battle.percentage << " gold " << battle.gold << " elixir "
      << battle.elixir << " dark " << battle.darkElixir << " used";
    const char* sep = " ";
    for (const TroopStruct& t : battle.getUsedTroops()) {
        o << sep << t.type << ":" << t.count << ":" << t.level;
        sep = ",";
    }
    return o.str();
}

std::string outcomeOf(const BattleMgr& battle) {
    std::ostringstream o;
    o << "stars " << battle.stars << " percent " << battle.percentage << " gold " << battle.gold << " elixir "
      << battle.elixir << " dark " << battle.darkElixir << " reason " << battle.getEndReason() << " end "
      << battle.getTick() << " used";
    const char* sep = " ";
    for (const TroopStruct& t : battle.getUsedTroops()) {
        o << sep << t.type << ":" << t.count << ":" << t.level;
        sep = ",";
    }
    return o.str();
}

// "RECV <conn> <command> <hex>" -> "RECV <command> <hex>" for the kept commands;
// "DEPLOYMENT <conn> <rest>" and "DUPLICATE DEPLOYMENT <conn> <rest>" without the connection.
bool keptLine(const std::string& line, std::string& kept) {
    std::istringstream in(line);
    std::string word, conn;
    in >> word;
    if (word == "DUPLICATE") {
        std::string second;
        in >> second;
        word += " " + second;
    } else if (word != "RECV" && word != "DEPLOYMENT") {
        return false;
    }
    in >> conn;
    std::string rest;
    std::getline(in, rest);
    if (word == "RECV") {
        std::istringstream r(rest);
        int command = 0;
        r >> command;
        if (std::find(std::begin(kKeptCommands), std::end(kKeptCommands), command) == std::end(kKeptCommands))
            return false;
    }
    kept = word + rest;
    return true;
}

// An end report among the server's lines from `from` on.
bool hasEndReport(const LoopbackServer& server, size_t from) {
    const std::vector<std::string> lines = server.lines();
    for (size_t i = from; i < lines.size(); ++i) {
        std::string kept;
        if (lines[i].rfind("RECV ", 0) == 0 && keptLine(lines[i], kept) && kept.rfind("RECV 9003 ", 0) == 0)
            return true;
    }
    return false;
}

// The text with its first "research" list replaced by `levels`; empty when it has none.
std::string withResearch(const std::string& text, const std::string& levels) {
    const std::string key = "\"research\": [";
    const size_t at = text.find(key);
    if (at == std::string::npos) return "";
    const size_t open = at + key.size() - 1;
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '[') ++depth;
        if (text[i] == ']' && --depth == 0) return text.substr(0, open) + levels + text.substr(i + 1);
    }
    return "";
}

// A golden text split into its per-tick hashes, its full checksums and its other lines.
struct GoldenParts {
    std::vector<std::pair<int, std::string>> hashes;
    std::map<int, std::string> sums;
    std::vector<std::string> rest;
};

GoldenParts partsOf(const std::string& text) {
    GoldenParts p;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string word;
        int tick = 0;
        words >> word;
        if ((word == "tick" || word == "sum") && (words >> tick)) {
            std::string value;
            std::getline(words, value);
            if (!value.empty() && value[0] == ' ') value.erase(0, 1);
            if (word == "tick")
                p.hashes.emplace_back(tick, value);
            else
                p.sums[tick] = value;
        } else {
            p.rest.push_back(line);
        }
    }
    return p;
}

// The full checksum known at the tick, or the latest one before it.
std::string sumAtOrBefore(const GoldenParts& p, int tick) {
    auto it = p.sums.upper_bound(tick);
    if (it == p.sums.begin()) return "(no checksum string kept up to this tick)";
    --it;
    if (it->first == tick) return it->second;
    return "(not kept at this tick; at tick " + std::to_string(it->first) + ": " + it->second + ")";
}

// Watches the battle's objects after every tick (read only): what happened that the end state no
// longer shows (a projectile goes back to its pool on landing, a hit point lost may be healed).
class ReplayProbe {
public:
    void observe(const BattleData& data) {
        std::vector<BattleObject*> all = data.getObjects();
        all.insert(all.end(), data.getObjectsToDelete().begin(), data.getObjectsToDelete().end());
        int damagedUnits = 0;
        // The units that struck in this tick: a melee hit on its hit tick, a wall breaker's blast
        // as it falls.
        std::vector<const BattleObject*> struck;
        for (BattleObject* o : all) {
            if (o->kind != BattleObject::KIND_UNIT) continue;
            const auto [was, fresh] = unitStates.emplace(o->objectId, o->state);
            const auto* troop = dynamic_cast<const TroopObject*>(o);
            const bool hit = troop && o->state == BattleObject::STATE_ATTACKING && troop->attackTicks == troop->hitTick;
            const bool fell = !fresh && o->state == BattleObject::STATE_DEAD && was->second != BattleObject::STATE_DEAD;
            if (o->target && (hit || fell)) struck.push_back(o);
            was->second = o->state;
        }
        for (BattleObject* o : all) {
            if (o->kind != BattleObject::KIND_BULLET) present[o->typeCode].insert(o->objectId);
            if (o->frozen) frozen.insert(o->objectId);
            if (o->damageBoostOn || o->speedBoostOn) boosted.insert(o->objectId);
            if (o->stunEffect) stunned.insert(o->objectId);
            const auto [had, first] = hitPoints.emplace(o->objectId, o->stats.hitPoints);
            if (!first && o->stats.hitPoints < had->second)
                for (const BattleObject* u : struck)
                    if (u->target == o) ++struckBy[u->typeCode];
            // Whatever tick a unit strikes on: a resource building losing hit points with it as target.
            if (!first && o->kind == BattleObject::KIND_RESOURCE && o->stats.hitPoints < had->second)
                for (const BattleObject* u : all)
                    if (u->kind == BattleObject::KIND_UNIT && u->target == o) ++resourceHitsBy[u->typeCode];
            had->second = o->stats.hitPoints;
        }
        for (BattleObject* o : all) {
            if (o->kind == BattleObject::KIND_UNIT) {
                const auto [at, fresh] = unitHitPoints.emplace(o->objectId, o->stats.hitPoints);
                if (!fresh && o->stats.hitPoints < at->second) ++damagedUnits;
                if (!fresh && o->stats.hitPoints > at->second) ++heals;
                at->second = o->stats.hitPoints;
            } else if (o->kind == BattleObject::KIND_WALL) {
                const auto [at, fresh] = wallHitPoints.emplace(o->objectId, o->stats.hitPoints);
                if (!fresh && o->stats.hitPoints < at->second)
                    for (const BattleObject* u : struck)
                        if (u->target == o) ++wallHitsBy[u->typeCode];
                at->second = o->stats.hitPoints;
            }
        }
        for (BattleObject* o : data.getObjects()) {
            auto* bullet = dynamic_cast<Bullet*>(o);
            if (!bullet || !seenBullets.insert(bullet->objectId).second) continue;
            if (const BattleObject* owner = bullet->getOwner()) ++firedBy[owner->typeCode];
        }
        for (BattleObject* o : all) {
            if (o->kind != BattleObject::KIND_TRAP) continue;
            // Releases count the trap's summons down, whether or not the unit could be made.
            const auto [left, fresh] = summonsLeft.emplace(o->objectId, o->summonsLeft);
            if (!fresh && o->summonsLeft < left->second) releasedBy[o->typeCode] += left->second - o->summonsLeft;
            left->second = o->summonsLeft;
            // A trap that went off in this tick: the troops hurt in it.
            if (o->state != BattleObject::STATE_DEAD) continue;
            if (!goneTraps.insert(o->objectId).second) continue;
            int& most = mostHitByBlast[o->typeCode];
            most = std::max(most, damagedUnits);
        }
    }

    // The buffs the battle gives: jumps, item buffs, the super buffs and the super speed.
    void observeBuffs(const BattleMgr& battle, const BattleData& data) {
        for (const char* code : {"SPE_12", "SPE_13"}) superBuffs[code] = battle.getSuperBuff(code);
        const double superSpeed = battle.getSuperBuff("SPE_13");
        for (BattleObject* o : data.getObjects()) {
            if (o->kind != BattleObject::KIND_UNIT) continue;
            if (o->jumpTicks > 0) jumping.insert(o->objectId);
            const auto [first, fresh] = firstDamage.emplace(o->objectId, o->stats.damage);
            if (!fresh && o->stats.damage > first->second && !battle.itemBuffs.empty()) itemBuffed.insert(o->objectId);
            if (const auto* zeus = dynamic_cast<const Zeus*>(o))
                for (const BattleObject* struck : zeus->chained) chained.insert(struck->objectId);
            if (superSpeed > 0 && o->side == BattleObject::SIDE_ATTACKER &&
                o->moving.speedBonus - battle.troopSpeedBonus >= superSpeed)
                superSpeeded.insert(o->objectId);
        }
    }

    std::map<std::string, int> wallHitsBy, firedBy, mostHitByBlast, releasedBy, struckBy, resourceHitsBy;
    std::map<std::string, std::set<int>> present;
    std::set<int> frozen, boosted, stunned;
    int heals = 0;
    std::set<int> jumping, itemBuffed, superSpeeded, chained;
    std::map<std::string, double> superBuffs;

private:
    std::map<int, int> unitHitPoints, unitStates, wallHitPoints, summonsLeft, hitPoints, firstDamage;
    std::set<int> seenBullets, goneTraps;
};

// The deployment lines' cells and ticks, in sequence order.
struct Deployment {
    int cell = -1;
    int tick = 0;
};
std::vector<Deployment> deploymentsOf(const std::vector<std::string>& messages) {
    std::vector<Deployment> out;
    for (const std::string& m : messages) {
        std::istringstream in(m);
        std::string word, code;
        int sequence = 0;
        Deployment d;
        if (!(in >> word) || word != "DEPLOYMENT" || !(in >> sequence >> code >> d.cell >> d.tick)) continue;
        out.push_back(d);
    }
    return out;
}

// The battle cells a building covers: columns, rows from its top cell.
struct BattleRect {
    int x = 0;
    int y = 0;
    int columns = 0;
    int rows = 0;
};
BattleRect battleRectOf(const ReplayBuilding& b) {
    const auto [w, h] = BuildingObject::footprintOf(b.type, b.level);
    constexpr int per = BattleMap::kCellsPerCityCell;
    return {per * b.x, per * b.y, per * std::max(1, w), per * std::max(1, h)};
}

// Each expectation the run missed, as "<scenario>: <what> (seen <n>)".
std::vector<std::string> unmetOf(const ReplayScenario& scenario, const ReplayProbe& probe,
                                 const std::vector<std::string>& messages) {
    const std::vector<Deployment> deployed = deploymentsOf(messages);
    const auto count = [](const std::map<std::string, int>& m, const std::string& code) {
        const auto it = m.find(code);
        return it == m.end() ? 0 : it->second;
    };
    std::vector<std::string> unmet;
    for (const ReplayExpectation& e : scenario.expected) {
        int seen = 0;
        std::string what;
        switch (e.sign) {
        case ReplayExpectation::WALL_HIT_BY:
            seen = count(probe.wallHitsBy, e.code);
            what = "walls hit by " + e.code;
            break;
        case ReplayExpectation::FIRED_BY:
            seen = count(probe.firedBy, e.code);
            what = "projectiles fired by " + e.code;
            break;
        case ReplayExpectation::ONE_BLAST_HIT:
            seen = count(probe.mostHitByBlast, e.code);
            what = "troops hit by one " + e.code + " blast";
            break;
        case ReplayExpectation::HEALS:
            seen = probe.heals;
            what = "heals";
            break;
        case ReplayExpectation::RELEASED:
            seen = count(probe.releasedBy, e.code);
            what = "units released by " + e.code;
            break;
        case ReplayExpectation::EDGE_DEPLOYMENTS:
            for (size_t i = 0; i < scenario.taps.size() && i < deployed.size(); ++i) {
                const ReplayTap& tap = scenario.taps[i];
                if (tap.edgeOf < 0 || static_cast<size_t>(tap.edgeOf) >= scenario.buildings.size()) continue;
                const BattleRect r = battleRectOf(scenario.buildings[static_cast<size_t>(tap.edgeOf)]);
                const int x = deployed[i].cell % BattleMap::kSide, y = deployed[i].cell / BattleMap::kSide;
                seen += (x == r.x || x == r.x + r.columns - 1) && y >= r.y && y < r.y + r.rows;
            }
            what = "deployments on a tapped building's edge";
            break;
        case ReplayExpectation::DEPLOYED_BEFORE:
            for (const Deployment& d : deployed) seen += d.tick < e.before;
            what = "deployments before tick " + std::to_string(e.before);
            break;
        case ReplayExpectation::PRESENT: {
            const auto it = probe.present.find(e.code);
            seen = it == probe.present.end() ? 0 : static_cast<int>(it->second.size());
            what = "objects of " + e.code;
            break;
        }
        case ReplayExpectation::STRUCK_BY:
            seen = count(probe.struckBy, e.code);
            what = "hits by " + e.code;
            break;
        case ReplayExpectation::FROZEN:
            seen = static_cast<int>(probe.frozen.size());
            what = "frozen objects";
            break;
        case ReplayExpectation::BOOSTED:
            seen = static_cast<int>(probe.boosted.size());
            what = "boosted objects";
            break;
        case ReplayExpectation::STUNNED:
            seen = static_cast<int>(probe.stunned.size());
            what = "stunned objects";
            break;
        case ReplayExpectation::JUMPING:
            seen = static_cast<int>(probe.jumping.size());
            what = "jumping units";
            break;
        case ReplayExpectation::ITEM_BUFFED:
            seen = static_cast<int>(probe.itemBuffed.size());
            what = "units raised by an item buff";
            break;
        case ReplayExpectation::SUPER_BUFF: {
            const auto it = probe.superBuffs.find(e.code);
            seen = it == probe.superBuffs.end() ? 0 : clampToInt(it->second);
            what = "super buff of " + e.code;
            break;
        }
        case ReplayExpectation::CHAINED:
            seen = static_cast<int>(probe.chained.size());
            what = "objects struck by the chain";
            break;
        case ReplayExpectation::SUPER_SPEED:
            seen = static_cast<int>(probe.superSpeeded.size());
            what = "units at the super speed";
            break;
        case ReplayExpectation::RESOURCE_HIT_BY:
            seen = count(probe.resourceHitsBy, e.code);
            what = "resource building hits by " + e.code;
            break;
        }
        if (seen < e.atLeast)
            unmet.push_back(scenario.name + ": at least " + std::to_string(e.atLeast) + " " + what + " expected, " +
                            std::to_string(seen) + " seen");
    }
    return unmet;
}

// The hero's button, the instant spells' panel and the sword's button, as the head-up display
// calls them.
void useOffMap(BattleMgr& battle, const ReplayTap& tap) {
    const BattleData* data = battle.getBattleData();
    switch (tap.how) {
    case ReplayTap::SKILL:
        if (data)
            for (BattleObject* o : data->getObjects())
                if (o->typeCode == tap.code && o->side == BattleObject::SIDE_ATTACKER &&
                    o->state != BattleObject::STATE_DEAD) {
                    battle.castSkill(o);
                    return;
                }
        return;
    case ReplayTap::OLYMPUS: battle.addSpellOlympus(tap.code, 1, BattleObject::SIDE_ATTACKER); return;
    case ReplayTap::SWORD: battle.addAresSword(tap.code, 1, BattleObject::SIDE_ATTACKER); return;
    case ReplayTap::MAP: return;
    }
}

} // namespace

long replayTapSeed(long index) { return kTapSeedBase + index; }

std::vector<int> replayTapCellDraws(long seed, int edgeColumns, int edgeRows) {
    Utility::seedRandom(seed);
    constexpr int per = BattleMap::kCellsPerCityCell;
    std::vector<int> draws = {Utility::randomBetween(0, per), Utility::randomBetween(0, per)};
    if (edgeColumns > 0 && edgeRows > 0) {
        // As Utility::randomCellBuilding draws the edge cell.
        const int column = Utility::randomBetween(0, edgeColumns);
        draws.push_back(column);
        draws.push_back(Utility::randomBetween(0, edgeRows));
        if (column != 0 && column != edgeColumns - 1) draws.push_back(Utility::randomBetween(0, 2));
    }
    return draws;
}

long replayMatchingTapSeed(long seed, int edgeColumns, int edgeRows, int tries) {
    const std::vector<int> wanted = replayTapCellDraws(seed, edgeColumns, edgeRows);
    const long after = lrand48();
    for (long candidate = seed + 1; candidate <= seed + tries; ++candidate) {
        if (replayTapCellDraws(candidate, edgeColumns, edgeRows) != wanted) continue;
        const long next = lrand48();
        bool differs = true;
        // Odd ranges only: an output's low bits follow the seed's, so once the cell draws match an
        // even range may be bound to repeat.
        for (long values = 3; values <= 7 && differs; values += 2) differs = next % values != after % values;
        if (differs) return candidate;
    }
    return -1;
}

const std::vector<ReplayScenario>& replayScenarios() {
    static const std::vector<ReplayScenario> scenarios = makeScenarios();
    return scenarios;
}

const ReplayScenario* findReplayScenario(const std::string& name) {
    for (const ReplayScenario& s : replayScenarios())
        if (s.name == name) return &s;
    return nullptr;
}

std::string replayServerScenario(const ReplayScenario& scenario, std::string& failure) {
    return replayWithBattleRecord(scenarioFile("sample.json"), scenario, failure);
}

std::string replayWithBattleRecord(const std::string& text, const ReplayScenario& scenario, std::string& failure,
                                   const std::string& record) {
    const std::string key = "\"" + record + "\":";
    const size_t at = text.find(key);
    if (at == std::string::npos) {
        failure = "sample.json has no \"" + record + "\" record to replace with " + scenario.name + "'s";
        return "";
    }
    const size_t open = text.find_first_not_of(" \t\r\n", at + key.size());
    const size_t end = open == std::string::npos || text[open] != '{' ? std::string::npos : endOfObject(text, open);
    if (end == std::string::npos) {
        failure = "sample.json's \"" + record + "\" record is not a complete object";
        return "";
    }
    return text.substr(0, open) + battleRecord(scenario) + text.substr(end);
}

unsigned long long fnv1a64(const std::string& text) {
    unsigned long long h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string replayGoldenText(const ReplayRecord& record, bool everySum) {
    std::string out;
    const size_t n = std::min(record.ticks.size(), record.checkSums.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string tick = std::to_string(record.ticks[i]);
        out += "tick " + tick + " " + hex64(fnv1a64(record.checkSums[i])) + "\n";
        if (everySum || i == 0 || record.ticks[i] % kFullCheckSumTicks == 0 || i + 1 == n)
            out += "sum " + tick + " " + record.checkSums[i] + "\n";
    }
    out += "outcome " + record.outcome + "\n";
    for (const std::string& m : record.messages) out += m + "\n";
    return out;
}

std::string replayDifference(const std::string& expectedText, const std::string& actualText) {
    if (expectedText == actualText) return "";
    const GoldenParts e = partsOf(expectedText), a = partsOf(actualText);
    const size_t n = std::min(e.hashes.size(), a.hashes.size());
    for (size_t i = 0; i < n; ++i) {
        if (e.hashes[i] == a.hashes[i]) continue;
        const int tick = a.hashes[i].first;
        std::ostringstream o;
        o << "first differing tick " << tick << " (loop " << i + 1 << ")\n  expected tick " << e.hashes[i].first
          << " hash " << e.hashes[i].second << ": " << sumAtOrBefore(e, e.hashes[i].first) << "\n  actual   tick "
          << tick << " hash " << a.hashes[i].second << ": " << sumAtOrBefore(a, tick);
        return o.str();
    }
    if (e.hashes.size() != a.hashes.size()) {
        std::ostringstream o;
        o << "the battles ran " << e.hashes.size() << " and " << a.hashes.size()
          << " ticks; the shorter one's last: " << (n ? sumAtOrBefore(e, e.hashes[n - 1].first) : std::string("none"));
        return o.str();
    }
    const size_t m = std::max(e.rest.size(), a.rest.size());
    for (size_t i = 0; i < m; ++i) {
        const std::string el = i < e.rest.size() ? e.rest[i] : "(none)";
        const std::string al = i < a.rest.size() ? a.rest[i] : "(none)";
        if (el != al) return "first differing line after the ticks:\n  expected " + el + "\n  actual   " + al;
    }
    return "";
}

std::string replayGoldenPath(const std::string& scenario) {
    return std::string(BRAKMOOR_SOURCE_DIR) + "/tests/fixtures/replay/" + scenario + ".txt";
}

void ReplayFixture::SetUp() {
    SessionLoopback::SetUp();
    removeGameViews();
}

void ReplayFixture::leaveBattle() {
    ServerCommunication::destroyInstance();
    pumpUntil([] { return OrvoClient::liveCount() == 0; });
    ReplayMgr::destroyInstance();
    BattleMgr::destroyInstance();
    // MapMgr::speed is left alone: the replay's end sets it back, and the next replay checks it.
    MapMgr::destroyInstance();
    // The log-in fills a new player state.
    GameDataMgr::destroyInstance();
}

bool ReplayFixture::tapSeedsOf(const ReplayScenario& scenario, const Options& options, ReplayRecord& record) {
    // The other seeds are looked for before the run: the search draws from the generator.
    for (size_t i = 0; i < scenario.taps.size(); ++i) {
        const long usual = replayTapSeed(static_cast<long>(i));
        if (!options.otherTapSeeds) {
            record.tapSeeds.push_back(usual);
            continue;
        }
        const ReplayTap& tap = scenario.taps[i];
        BattleRect edge;
        if (tap.edgeOf >= 0 && static_cast<size_t>(tap.edgeOf) < scenario.buildings.size())
            edge = battleRectOf(scenario.buildings[static_cast<size_t>(tap.edgeOf)]);
        const long other = replayMatchingTapSeed(usual, edge.columns, edge.rows);
        if (other < 0) {
            record.failure = "no other seed draws tap " + std::to_string(i) + "'s cell";
            return false;
        }
        record.tapSeeds.push_back(other);
    }
    return true;
}

bool ReplayFixture::enterCity(LoopbackServer& server, ReplayRecord& record) {
    if (!loggedIn(server)) {
        record.failure = "no log-in";
        return false;
    }
    // The configuration stays loaded from one play to the next, as in the game.
    if (!JsonMgr::getInstance()->isLoaded(JsonMgr::kTownHall)) JsonMgr::getInstance()->init();
    MapMgr::getInstance()->getMapConfig();
    MapMgr::getInstance()->initMap();
    if (!MapMgr::getInstance()->getCityMap()) {
        record.failure = "no city map";
        return false;
    }
    return true;
}

ReplayRecord ReplayFixture::play(const ReplayScenario& scenario, const Options& options) {
    ReplayRecord record;
    leaveBattle();
    std::string serverScenario = replayServerScenario(scenario, record.failure);
    if (serverScenario.empty()) return record;
    if (options.replay) serverScenario = withResearch(serverScenario, kSummonResearch);
    if (serverScenario.empty()) {
        record.failure = "sample.json's city has no \"research\" list";
        return record;
    }
    if (!tapSeedsOf(scenario, options, record)) return record;
    LoopbackServer server("game_server.py", serverScenario);
    if (!enterCity(server, record)) return record;
    fight(scenario, options, server, record);
    if (options.replay && record.failure.empty()) playReplay(scenario, options, server, record);
    return record;
}

ReplayRecord ReplayFixture::playAfterAnother(const ReplayScenario& scenario, const ReplayScenario& other,
                                             const Options& options, bool newSession) {
    ReplayRecord record, otherRecord;
    leaveBattle();
    // The sample searches "battle", then "battle_2": the scenario's base, then the other's.
    std::string serverScenario = replayServerScenario(scenario, record.failure);
    if (serverScenario.empty()) return record;
    serverScenario = replayWithBattleRecord(serverScenario, other, record.failure, "battle_2");
    if (serverScenario.empty()) return record;
    serverScenario = withResearch(serverScenario, kSummonResearch);
    if (serverScenario.empty()) {
        record.failure = "sample.json's city has no \"research\" list";
        return record;
    }
    if (!tapSeedsOf(scenario, options, record) || !tapSeedsOf(other, options, otherRecord)) return record;
    LoopbackServer server("game_server.py", serverScenario);
    if (!enterCity(server, record)) return record;
    fight(scenario, options, server, record);
    if (!record.failure.empty()) return record;
    // The other battle in the same session, right after.
    fight(other, options, server, otherRecord);
    if (!otherRecord.failure.empty()) {
        record.failure = other.name + ": " + otherRecord.failure;
        return record;
    }
    // Back in a new session on the same server; the process keeps what both battles left in
    // its pools and statics.
    if (newSession) {
        leaveBattle();
        if (!enterCity(server, record)) return record;
    }
    playReplay(scenario, options, server, record);
    return record;
}

ReplayRecord ReplayFixture::playRecordedReplay(const ReplayScenario& scenario, const std::string& bodyHex, int logId,
                                               const Options& options) {
    ReplayRecord record;
    leaveBattle();
    std::string serverScenario = replayServerScenario(scenario, record.failure);
    if (serverScenario.empty()) return record;
    LoopbackServer server("game_server.py", serverScenario);
    if (!enterCity(server, record)) return record;
    // The next 9011 is answered with the recorded body, whatever the server knows.
    server.control(R"({"op": "next", "command": 9011, "actions": [{"command": 9011, "body_hex": ")" + bodyHex +
                   R"("}], "tag": "recorded"})");
    if (!server.waitForLines("ACK recorded", 1)) {
        record.failure = "the server did not take the recorded replay";
        return record;
    }
    record.replayLogId = logId;
    playReplay(scenario, options, server, record);
    return record;
}

void ReplayFixture::fight(const ReplayScenario& scenario, const Options& options, LoopbackServer& server,
                          ReplayRecord& record) {
    ServerCommunication* s = ServerCommunication::getInstance();
    const CityMap* city = MapMgr::getInstance()->getCityMap();
    server.sync();
    const size_t firstLine = server.lines().size();
    GameDataMgr::gameState = 1;
    // What the battle's set-up draws (defences' idle timers) comes from the run's stream too.
    Utility::seedRandom(options.displaySeed);
    // A battle before this one in the session is over: wait for the new one, not its end.
    const int startsBefore = server.countLines("BATTLE ") - server.countLines("BATTLE END ");
    s->sendFindMatch(0, 0);
    if (!pumpUntil([&] {
            return server.countLines("BATTLE ") - server.countLines("BATTLE END ") > startsBefore &&
                   BattleMgr::getCurInstance() && BattleMgr::getCurInstance()->isRunning() &&
                   !BattleMgr::getCurInstance()->isEnded();
        })) {
        record.failure = "the battle did not start";
        return;
    }
    BattleMgr* battle = BattleMgr::getInstance();
    ReplayProbe probe;

    size_t next = 0;
    auto tapOnMap = [&](const ReplayTap& tap) {
        battle->selectedCode = tap.code;
        double x = tap.x, y = tap.y;
        if (tap.edgeOf >= 0 && static_cast<size_t>(tap.edgeOf) < scenario.buildings.size()) {
            const ReplayBuilding& b = scenario.buildings[static_cast<size_t>(tap.edgeOf)];
            const auto [w, h] = BuildingObject::footprintOf(b.type, b.level);
            x = b.x + std::max(1, w) / 2.0;
            y = b.y + std::max(1, h) / 2.0;
        }
        battle->onClickMap(cityPoint(*city, x, y));
    };
    auto tapNow = [&](const ReplayTap& tap, long index) {
        Utility::seedRandom(record.tapSeeds[static_cast<size_t>(index)]);
        if (tap.how == ReplayTap::MAP)
            tapOnMap(tap);
        else
            useOffMap(*battle, tap);
        // Which message carries a record must not hang on the network's timing.
        if (battle->getSequenceInFlight() >= 0) pumpUntil([&] { return battle->getSequenceInFlight() < 0; });
        Utility::seedRandom(options.displaySeed + index + 1);
    };
    auto loopOnce = [&] {
        if (options.reseedEveryTick) Utility::seedRandom(options.displaySeed + battle->getTick());
        record.liveSums.emplace_back(battle->getTick(), battle->getCheckSum());
        battle->loop();
        record.ticks.push_back(battle->getTick());
        record.checkSums.push_back(battle->getCheckSum());
        if (const BattleData* data = battle->getBattleData()) {
            probe.observe(*data);
            probe.observeBuffs(*battle, *data);
        }
    };
    while (!battle->isEnded() && battle->getTick() < scenario.tickLimit) {
        while (next < scenario.taps.size() && scenario.taps[next].tick <= battle->getTick()) {
            tapNow(scenario.taps[next], static_cast<long>(next));
            ++next;
        }
        loopOnce();
    }
    if (!battle->isEnded()) battle->endBattle(BattleMgr::END_SURRENDER);
    for (int i = 0; i < kMostResultTicks && battle->getResultDelay() > 0; ++i) loopOnce();
    record.outcome = outcomeOf(*battle);
    record.liveResult = resultOf(*battle);

    if (!pumpUntil([&] { return hasEndReport(server, firstLine); }))
        record.failure = "no end report reached the server";
    server.sync();
    const std::vector<std::string> lines = server.lines();
    for (size_t i = firstLine; i < lines.size(); ++i) {
        std::string kept;
        if (keptLine(lines[i], kept)) record.messages.push_back(kept);
    }
    record.unmet = unmetOf(scenario, probe, record.messages);
}

void ReplayFixture::playReplay(const ReplayScenario& scenario, const Options& options, LoopbackServer& server,
                               ReplayRecord& record) {
    ReplayMgr* replays = ReplayMgr::getInstance();
    if (record.replayLogId == 0) {
        // The server knows this battle by the log id of its attack-log entry against the
        // scenario's base (the sample's own entries are against others).
        replays->attackLogs.clear();
        replays->sendGetLogInfo();
        auto logged = [&] {
            for (const LogBattleData& log : replays->attackLogs)
                if (log.opponentName == scenario.name) record.replayLogId = std::max(record.replayLogId, log.logId);
            return record.replayLogId > 0;
        };
        if (!pumpUntil(logged)) {
            record.failure = "the battle is not in the server's attack log";
            return;
        }
    }
    if (options.replayDisplaySeed != 0) Utility::seedRandom(options.replayDisplaySeed);
    // The viewer's own research differs from the recorded attacker's: the summons must take the
    // recorded levels.
    if (GameDataMgr* data = GameDataMgr::getCurInstance()) {
        std::vector<TroopStruct> unresearched;
        data->getResearchList(unresearched);
    }
    server.sync();
    const int bodiesBefore = server.countLines("REPLAY BODY ");
    replays->drops.clear();
    replays->sendReplayBattle(record.replayLogId, 0);
    if (!pumpUntil([&] { return replays->isPlaying(); })) {
        record.failure = "the replay did not start";
        return;
    }
    BattleMgr* battle = BattleMgr::getInstance();
    if (!replays->drops.empty()) record.replayFirstDrop = replays->drops.front().tick;
    record.replayEndTick = replays->endTick;
    record.speedBefore = MapMgr::speed;
    if (options.replaySpeed != 1) battle->changeSpeedGame(options.replaySpeed);
    // The game screen's own logic run, until the playback ends; the checksum where the battle
    // loop of each run starts.
    const int most = record.replayEndTick - replays->startTick + kMostResultTicks;
    for (int run = 0; replays->isPlaying() && run < most; ++run) {
        record.replaySpeeds.insert(MapMgr::speed);
        if (GameDataMgr::gameState == 4) record.replaySums.emplace_back(battle->getTick(), battle->getCheckSum());
        GameScreen::logicStep();
    }
    if (replays->isPlaying()) record.failure = "the replay did not end";
    record.speedAfter = MapMgr::speed;
    record.replayResult = resultOf(*battle);
    server.sync();
    // The body the server answered, for a playback in another process.
    const std::string prefix = "REPLAY BODY ";
    const std::vector<std::string> lines = server.lines();
    int seen = 0;
    for (const std::string& line : lines) {
        if (line.rfind(prefix, 0) != 0 || ++seen <= bodiesBefore) continue;
        const size_t space = line.find(' ', prefix.size());
        if (space != std::string::npos) record.replayBody = line.substr(space + 1);
    }
}

std::string replayAgainstLive(const ReplayRecord& record) {
    std::ostringstream out;
    if (record.replaySums.empty()) return "no replay was played";
    std::map<int, const std::string*> live;
    for (const auto& [tick, sum] : record.liveSums) live.emplace(tick, &sum);
    // A logic run plays `speed` ticks: the replay is sampled that far apart.
    const int step = record.replaySpeeds.empty() ? 1 : std::max(1, *record.replaySpeeds.rbegin());
    int compared = 0;
    int last = record.replayFirstDrop - 1;
    for (const auto& [tick, sum] : record.replaySums) {
        // The recorded end tick is where the live battle ended: its loop is not replayed.
        if (tick < record.replayFirstDrop || tick >= record.replayEndTick) continue;
        const auto found = live.find(tick);
        if (found == live.end()) {
            out << "the live battle has no tick " << tick << "\n";
            break;
        }
        if (tick - last > step) {
            out << "the replay skips from tick " << last << " to " << tick << "\n";
            break;
        }
        last = tick;
        ++compared;
        if (*found->second != sum) {
            out << "first differing tick " << tick << "\n  live:   " << *found->second << "\n  replay: " << sum << "\n";
            break;
        }
    }
    if (out.str().empty() && compared == 0) out << "no tick to compare\n";
    if (out.str().empty() && record.replayEndTick - 1 - last >= step)
        out << "the replay stops at tick " << last << " before the end tick " << record.replayEndTick << "\n";
    if (record.liveResult != record.replayResult)
        out << "live result   " << record.liveResult << "\nreplay result " << record.replayResult << "\n";
    return out.str();
}

} // namespace testing_support

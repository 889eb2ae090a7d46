#include "Game/Battle/BattleDeployment.h"

#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/BattleObjects/BattleHeroes.h"
#include "Game/BattleObjects/BattleSpells.h"
#include "Game/BattleObjects/BattleTroops.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr const char* kClanDrop = BattleDeployment::kClanDrop;
constexpr const char* kOlympusDrop = BattleDeployment::kOlympusDrop;
constexpr const char* kSpellPrefix = BattleDeployment::kSpellPrefix;
// City cells this close outside the low edge count as its first row or column.
constexpr int kCityEdgeSlack = 3;

// Unit and spell classes by code, one block of rows per family. A code without a row makes
// nothing (said once per code).
using UnitMaker = BattleObject* (*)();
using MakerRows = std::vector<std::pair<const char*, UnitMaker>>;
template <class T> BattleObject* make() { return new T(); }

MakerRows classicTroopRows() {
    return {
        {"ARM_1", make<Barbariran>},  {"ARM_2", make<Acher>},       {"ARM_3", make<Goblin>}, {"ARM_4", make<Giant>},
        {"ARM_5", make<WallBreaker>}, {"ARM_6", make<Balloon>},     {"ARM_7", make<Wizard>}, {"ARM_8", make<Healer>},
        {"ARM_9", make<Dragon>},      {"ARM_10", make<Barbariran>},
    };
}

// The dark troops, the skeletons, the baby dragon and the miner.
MakerRows newerTroopRows() {
    return {
        {"DAR_1", make<Minion>},      {"DAR_2", make<HogRider>}, {"DAR_3", make<Valkyrie>},  {"DAR_4", make<Golem>},
        {"DAR_5", make<Golem>},       {"DAR_6", make<Witch>},    {"DAR_7", make<Skeleton1>}, {"DAR_8", make<Skeleton2>},
        {"ARM_16", make<BabyDragon>}, {"ARM_17", make<Miner>},
    };
}

// Heroes and gods.
MakerRows heroRows() {
    return {
        {"ARM_11", make<BarbariranKing>}, {"ARM_12", make<AcherQueen>}, {"ARM_13", make<Zeus>},
        {"ARM_14", make<Hera>},           {"ARM_15", make<Ares>},
    };
}

// Spells dropped on a cell.
MakerRows spellRows() {
    return {
        {"SPE_1", make<LightingSpell>}, {"SPE_2", make<HealingSpell>}, {"SPE_3", make<RageSpell>},
        {"SPE_4", make<JumpSpell>},     {"SPE_5", make<FreezeSpell>},  {"SPE_7", make<FireSpell>},
    };
}

// The ones that act at once over the whole field and are gone.
MakerRows instantRows() {
    return {
        {"SPE_11", make<SuperHealingSpell>},
        {"SPE_12", make<SuperDamageBuff>},
        {"SPE_13", make<SuperSpeedSpell>},
        {"ITB_1", make<AresSword>},
    };
}

std::map<std::string, UnitMaker> joined(const std::vector<MakerRows>& blocks) {
    std::map<std::string, UnitMaker> rows;
    for (const MakerRows& block : blocks)
        for (const auto& [code, maker] : block) rows[code] = maker;
    return rows;
}

const std::map<std::string, UnitMaker>& troopMakers() {
    static const std::map<std::string, UnitMaker> rows = joined({classicTroopRows(), newerTroopRows(), heroRows()});
    return rows;
}
const std::map<std::string, UnitMaker>& spellMakers() {
    static const std::map<std::string, UnitMaker> rows = joined({spellRows()});
    return rows;
}
const std::map<std::string, UnitMaker>& instantMakers() {
    static const std::map<std::string, UnitMaker> rows = joined({instantRows()});
    return rows;
}

std::set<std::string> unmadeCodesSaid;
ENGINE_RESETS_TO_START(unmadeCodesSaid);

BattleObject* makeUnit(const std::map<std::string, UnitMaker>& rows, const std::string& code) {
    const auto row = rows.find(code);
    if (row != rows.end() && row->second) return row->second();
    if (unmadeCodesSaid.insert(code).second) engine::log("no battle class for %s yet: nothing made", code.c_str());
    return nullptr;
}

// The kinds of a recorded deployment and how each is made again; the first that matches.
struct RecordKind {
    bool (*matches)(const std::string& code);
    void (*deploy)(BattleMgr& battle, const std::string& code, int cell, int level);
};
const RecordKind kRecordKinds[] = {
    {[](const std::string& code) { return code == kClanDrop; },
     [](BattleMgr& battle, const std::string&, int cell, int) { battle.startAddClanTroop(cell); }},
    {[](const std::string& code) { return code == kOlympusDrop; },
     [](BattleMgr& battle, const std::string&, int cell, int) { battle.startAddOlympusTroop(cell); }},
    // God spells and the sword act over the whole field wherever they were recorded.
    {[](const std::string& code) { return BattleDeployment::actsAtCentre(code); },
     [](BattleMgr& battle, const std::string& code, int, int level) {
         battle.castAtCentre(code, level, BattleObject::SIDE_ATTACKER);
     }},
    {[](const std::string& code) { return CStringUtils::startsWith(code, kSpellPrefix); },
     [](BattleMgr& battle, const std::string& code, int cell, int level) {
         battle.addSpell(code, cell, level, false, BattleObject::SIDE_ATTACKER);
     }},
    // Troops, heroes, gods and the recorded abilities ("S_" and the hero's code).
    {[](const std::string&) { return true; },
     [](BattleMgr& battle, const std::string& code, int cell, int level) {
         battle.addTroop(code, cell, level, false, BattleObject::SIDE_ATTACKER);
     }},
};

} // namespace

BattleObject* BattleDeployment::makeTroop(const std::string& code) { return makeUnit(troopMakers(), code); }

BattleObject* BattleDeployment::makeSpell(const std::string& code) { return makeUnit(spellMakers(), code); }

BattleObject* BattleDeployment::makeInstant(const std::string& code) { return makeUnit(instantMakers(), code); }

bool BattleDeployment::actsAtCentre(const std::string& code) { return instantMakers().count(code) > 0; }

void BattleDeployment::redeploy(BattleMgr& battle, const std::string& code, int cell, int level) {
    for (const RecordKind& kind : kRecordKinds)
        if (kind.matches(code)) {
            kind.deploy(battle, code, cell, level);
            return;
        }
}

BattleDeployment::TapCell BattleDeployment::placeTap(const CityMap& city, const BattleMap& grid,
                                                     const BattleData* objects, const engine::Vec2& point, bool spell) {
    TapCell out;
    // 3.
    // A point far off the map gives cells no int holds.
    const engine::Vec2 iso = city.pointToIso(point);
    int x = clampToInt(iso.x), y = clampToInt(iso.y);
    constexpr int lastCity = BaseMap::kCitySide - 1;
    const bool outside = x < 0 || y < 0 || x > lastCity || y > lastCity;
    const auto intoCity = [](int v) { return v > -kCityEdgeSlack && v < 0 ? 0 : (v > lastCity ? lastCity : v); };
    x = intoCity(x);
    y = intoCity(y);
    const int cityType = city.getIsoType(x, y);
    // 4. Drawn rx first, then ry: a replay takes the cell from the record, the order keeps the
    // display generator's sequence the same on every device.
    constexpr int perCity = BattleMap::kCellsPerCityCell;
    const int rx = Utility::randomBetween(0, perCity);
    const int ry = Utility::randomBetween(0, perCity);
    // Far off the map three times the city cell leaves int's range: taken in long long.
    const auto intoBattle = [](int drawn, int cityCell) {
        const long long v = drawn + static_cast<long long>(perCity) * cityCell;
        if (v < BattleMap::kBorder) return 0;
        if (v >= BattleMap::kSide - BattleMap::kBorder) return BattleMap::kSide - 1;
        return static_cast<int>(v);
    };
    out.x = intoBattle(rx, x);
    out.y = intoBattle(ry, y);
    // 5.
    const int battleType = grid.getIsoType(out.x, out.y);
    if (!spell) {
        // 6.
        BuildingObject* edgeOf = nullptr;
        if (cityType == BaseMap::OBSTACLE && objects)
            edgeOf = dynamic_cast<BuildingObject*>(objects->getObject(city.cellBuildingId(x, y)));
        if (edgeOf) {
            const engine::Vec2 edge = Utility::randomCellBuilding(*edgeOf);
            out.x = static_cast<int>(edge.x);
            out.y = static_cast<int>(edge.y);
        } else if (battleType != BaseMap::CAN_DROP) {
            out.result = TapCell::NO_DROP;
        }
        return out;
    }
    // 7. A spell falls where the finger is, never off the city grid.
    if (outside) {
        out.result = TapCell::OFF_GRID;
        return out;
    }
    const engine::Vec2 under = grid.pointToIso(point);
    out.x = clampToInt(under.x);
    out.y = clampToInt(under.y);
    return out;
}

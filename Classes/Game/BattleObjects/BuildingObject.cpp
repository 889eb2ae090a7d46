#include "Game/BattleObjects/BuildingObject.h"

#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "engine/base/Log.h"
#include "engine/nodes/ProgressTimer.h"

#include <algorithm>

namespace {

constexpr const char* kHealthBarFront = "Content/enemies_heal_bar.png";
constexpr const char* kHealthBarBack = "Content/bg_heal_bar.png";
constexpr int kHealthBarZOrder = 100000;
constexpr int kCells = BattleMap::kCellsPerCityCell;

struct Footprint {
    int width = 0;
    int height = 0;
    int hitPoints = 0;
};

template <class Record> Footprint sizeOf(const Record& record) { return {record.width, record.height, 0}; }
template <class Record> Footprint withHitPoints(const Record& record) {
    return {record.width, record.height, record.hitpoints};
}

// How the record's hit points become the building's.
enum class HitPoints {
    WithBonus, // times (100 + the battle's building bonus) / 100
    Plain,
    One,
    None,
};

using ReadRecord = Footprint (*)(const JsonMgr&, const std::string& code, int level);

// What a type (the code before "_") is in a battle and where its size and hit points come from.
struct TypeRow {
    const char* type;
    int kind;
    ReadRecord read;
    HitPoints hitPoints;
    int targetLayers;
};

constexpr int kAnyLayer = 0; // the object's own
const TypeRow kTypeRows[] = {
    {"TOW", BattleObject::KIND_TOWN_HALL,
     [](const JsonMgr& j, const std::string&, int level) { return withHitPoints(j.getDataTownHall(level)); },
     HitPoints::WithBonus, kAnyLayer},
    {"DEF", BattleObject::KIND_DEFENCE,
     [](const JsonMgr& j, const std::string& code, int level) { return withHitPoints(j.getDataDefense(code, level)); },
     HitPoints::WithBonus, kAnyLayer},
    {"WAL", BattleObject::KIND_WALL,
     [](const JsonMgr& j, const std::string&, int level) { return withHitPoints(j.getDataWall(level)); },
     HitPoints::Plain, kAnyLayer},
    {"RES", BattleObject::KIND_RESOURCE,
     [](const JsonMgr& j, const std::string& code, int level) {
         return withHitPoints(j.getDataResources(code, level));
     },
     HitPoints::WithBonus, kAnyLayer},
    {"STO", BattleObject::KIND_RESOURCE,
     [](const JsonMgr& j, const std::string& code, int level) { return withHitPoints(j.getDataStorage(code, level)); },
     HitPoints::WithBonus, kAnyLayer},
    {"OBS", BattleObject::KIND_OBSTACLE,
     [](const JsonMgr& j, const std::string& code, int) { return sizeOf(j.getDataObstacle(code)); }, HitPoints::None,
     kAnyLayer},
    {"TRA", BattleObject::KIND_TRAP,
     [](const JsonMgr& j, const std::string& code, int level) { return sizeOf(j.getDataTrap(code, level)); },
     HitPoints::One, kAnyLayer},
    {"DEC", BattleObject::KIND_DECORATION,
     [](const JsonMgr& j, const std::string& code, int) { return sizeOf(j.getDataDEC(code, 1)); }, HitPoints::None,
     kAnyLayer},
    {"ROS", BattleObject::KIND_DECORATION,
     [](const JsonMgr& j, const std::string& code, int) { return sizeOf(j.getDataRose(code)); }, HitPoints::None,
     kAnyLayer},
    {"BAR", BattleObject::KIND_BUILDING,
     [](const JsonMgr& j, const std::string& code, int level) { return withHitPoints(j.getDataBarrack(code, level)); },
     HitPoints::WithBonus, kAnyLayer},
    {"AMC", BattleObject::KIND_BUILDING,
     [](const JsonMgr& j, const std::string&, int level) { return withHitPoints(j.getDataArmyCamp(level)); },
     HitPoints::WithBonus, kAnyLayer},
    {"BDH", BattleObject::KIND_BUILDING,
     [](const JsonMgr& j, const std::string&, int level) { return withHitPoints(j.getDataBuilerHut(level)); },
     HitPoints::WithBonus, kAnyLayer},
    {"LAB", BattleObject::KIND_BUILDING,
     [](const JsonMgr& j, const std::string&, int level) { return withHitPoints(j.getDataLaboratory(level)); },
     HitPoints::WithBonus, kAnyLayer},
    {"SPF", BattleObject::KIND_BUILDING,
     [](const JsonMgr& j, const std::string&, int level) { return withHitPoints(j.getDataSpellFactory(level)); },
     HitPoints::WithBonus, kAnyLayer},
    {"CLC", BattleObject::KIND_BUILDING,
     [](const JsonMgr& j, const std::string&, int level) { return withHitPoints(j.getDataClanCastle(level)); },
     HitPoints::WithBonus, BattleObject::LAYER_BOTH},
    {"KQB", BattleObject::KIND_BUILDING,
     [](const JsonMgr& j, const std::string& code, int level) {
         return withHitPoints(j.getDataKQBarrack(code, level));
     },
     HitPoints::WithBonus, BattleObject::LAYER_BOTH},
};

const TypeRow* rowFor(const std::string& code) {
    const std::string type = Utility::getObjectType(code);
    for (const TypeRow& row : kTypeRows)
        if (type == row.type) return &row;
    return nullptr;
}

// Huts have no levels of their own.
int levelFor(const TypeRow& row, int level) { return row.type == std::string("BDH") ? 1 : level; }

MapMgr* maps() { return MapMgr::getCurInstance(); }

} // namespace

BuildingObject::BuildingObject() {
    kind = KIND_BUILDING;
    layer = LAYER_GROUND;
}

BuildingObject::~BuildingObject() {
    // The city grid points at its battle buildings: it must not keep pointing here.
    BaseMap* city = maps() ? maps()->getCityMap() : nullptr;
    if (!city) return;
    const int x = getCityColumn(), y = getCityRow();
    const int w = std::clamp(width, 0, MapMgr::kGridSize), h = std::clamp(height, 0, MapMgr::kGridSize);
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            if (city->getIsoBuildingObj(x + i, y + j) == this) city->setIsoBuildingObj(x + i, y + j, nullptr);
}

int BuildingObject::kindOf(const std::string& code) {
    const TypeRow* row = rowFor(code);
    return row ? row->kind : KIND_BUILDING;
}

std::pair<int, int> BuildingObject::footprintOf(const std::string& code, int level) {
    const TypeRow* row = rowFor(code);
    if (!row) return {0, 0};
    const Footprint footprint = row->read(*JsonMgr::getInstance(), code, levelFor(*row, level));
    return {footprint.width, footprint.height};
}

void BuildingObject::copyObject(const BattleBuilding& record) {
    buildingId = record.buildingId;
    typeCode = record.type;
    cell = record.cell;
    level = record.level;
    gold = record.gold;
    elixir = record.elixir;
    darkElixir = record.darkElixir;
    status = record.state;
    const TypeRow* row = rowFor(typeCode);
    kind = row ? row->kind : KIND_BUILDING;
    if (row && row->targetLayers != kAnyLayer) targetLayers = row->targetLayers;
}

void BuildingObject::loadConfigData() {
    const TypeRow* row = rowFor(typeCode);
    if (!row) {
        engine::log("BuildingObject: no configuration for \"%s\"", typeCode.c_str());
        return;
    }
    level = levelFor(*row, level);
    const Footprint footprint = row->read(*JsonMgr::getInstance(), typeCode, level);
    width = footprint.width;
    height = footprint.height;
    int hitPoints = 0;
    switch (row->hitPoints) {
    case HitPoints::WithBonus:
        hitPoints = clampToInt(footprint.hitPoints * (100.0 + BattleMgr::getInstance()->buildingHpBonus) / 100.0);
        break;
    case HitPoints::Plain: hitPoints = footprint.hitPoints; break;
    case HitPoints::One: hitPoints = 1; break;
    case HitPoints::None: break;
    }
    stats.maxHitPoints = hitPoints;
    stats.hitPoints = hitPoints;
}

void BuildingObject::addToBattle() {
    gridX = getCityColumn();
    gridY = getCityRow();
    BattleMap* map = maps() ? maps()->getBattleMap() : nullptr;
    engine::Vec2 plate;
    if (map) {
        plate = map->isoToPoint(kCells * gridX, kCells * gridY);
        const engine::Vec2 corner = plate;
        plate.y = static_cast<float>(plate.y + (kCells * width - 1) * map->getHalfHeight());
        // Distances to the building are measured from this cell: the footprint's middle one for
        // an odd width, the one just past the middle for an even width.
        engine::Vec2 centre = corner;
        const int halfCells = width % 2 != 0 ? kCells * width - 1 : kCells * width;
        centre.y = static_cast<float>(centre.y + halfCells * map->getHalfHeight());
        const int battleCell = map->pointToCell(centre);
        if (battleCell >= 0)
            moving.setCurCel(battleCell);
        else
            engine::log("BuildingObject: \"%s\" at city cell %d is off the battle grid", typeCode.c_str(), cell);
    }
    if (kind == KIND_OBSTACLE) return;
    createHealthBar(kHealthBarFront, kHealthBarBack);
    if (healthBar && map && !healthBar->getParent()) {
        map->addChild(healthBar, kHealthBarZOrder);
        healthBar->setPosition(plate);
        healthBar->setVisible(false);
    }
}

void BuildingObject::loop() {
    viewInScreen();
    if (avatar) avatar->loop();
    BattleObject::loop();
}

void BuildingObject::death() {
    // Counted once: a destroyed building is out of the battle.
    if (state == STATE_DEAD) return;
    if (kind != KIND_WALL && kind != KIND_TRAP) {
        BattleMgr::getInstance()->addPercentLife(stats.maxHitPoints);
        freeFootprint();
    }
    BattleObject::death();
}

void BuildingObject::freeFootprint() {
    if (!maps()) return;
    const int x = getCityColumn(), y = getCityRow();
    const int w = std::clamp(width, 0, MapMgr::kGridSize), h = std::clamp(height, 0, MapMgr::kGridSize);
    // Walkable ground that is never a drop zone again.
    if (BattleMap* battle = maps()->getBattleMap())
        for (int i = 0; i < kCells * w; ++i)
            for (int j = 0; j < kCells * h; ++j) battle->setIsoType(kCells * x + i, kCells * y + j, BaseMap::CAN_MOVE);
    if (BaseMap* city = maps()->getCityMap())
        for (int i = 0; i < w; ++i)
            for (int j = 0; j < h; ++j) city->setIsoType(x + i, y + j, BaseMap::CAN_MOVE);
}

void TownHall::death() {
    if (state == STATE_DEAD) return;
    BattleMgr::getInstance()->upStar();
    BuildingObject::death();
}

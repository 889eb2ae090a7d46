/*
 * Builds, shows and takes down a building of the battle. copyObject takes its identity from the
 * battle record, loadConfigData uses that code and level to look up size and hit points in a table
 * of types, and addToBattle needs both to place the building and add its pictures. loop then keeps
 * the visibility current, and death uncovers rubble prepared in advance, plays the effects and
 * frees the ground. Plate and rubble are shared with the battle's picture list by reference
 * counts, so they can outlast the building.
 */
#include "Game/BattleObjects/BuildingObject.h"

#include "Engine/Utility/CStringUtils.h"
#include "Engine/Sound/CSound.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Avatar/StandInBox.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Effects/SeedEffect.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/MapObject/MapObject.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/ShaderCache.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr const char* kHealthBarFront = "Content/enemies_heal_bar.png";
constexpr const char* kHealthBarBack = "Content/bg_heal_bar.png";
constexpr int kHealthBarZOrder = 100000;
// Battle cells along one side of a city cell. City positions and sizes are multiplied by this
// before they are used on the battle map.
constexpr int kCells = BattleMap::kCellsPerCityCell;
constexpr float kPlateScale = 2.f;
constexpr float kGroundDepth = -9.f;
constexpr int kGroundZOrder = -1;
constexpr int kRubbleZOrder = 0;
constexpr int kAvatarZOrder = 2;
constexpr const char* kUpgradingPicture = "upgrading.png";
constexpr const char* kDestroyedSound = "building_destroyed";
constexpr int kShakeTimes = 2;
constexpr int kExplosionEffect = 20;
constexpr int kExplosionPieces = 50;
constexpr int kSmokeEffect = 27;
constexpr int kSmokePieces = 6;
constexpr int kSmokePuffs = 15;
constexpr float kPuffInterval = 0.25f;
constexpr float kPuffTime = 3.f;

struct Footprint {
    int width = 0;
    int height = 0;
    int hitPoints = 0;
};

// For records from which no hit points are taken; the 0 is not used, as their rows say One or
// None.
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

// Marks a row that leaves targetLayers as it is; copyObject tests for it.
constexpr int kAnyLayer = 0; // the object's own
// rowFor compares the whole type, so a new type needs a row of its own. Without one it counts as a
// plain building of size 0 by 0. Readers that leave out the code or level do so because their
// record does not depend on it, and DEC is read at level 1 whatever the building's level.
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

// Returns null for an unknown type, which each caller handles. The pointer leads into the static
// table and stays valid.
const TypeRow* rowFor(const std::string& code) {
    const std::string type = Utility::getObjectType(code);
    for (const TypeRow& row : kTypeRows)
        if (type == row.type) return &row;
    return nullptr;
}

// Huts have no levels of their own.
int levelFor(const TypeRow& row, int level) { return row.type == std::string("BDH") ? 1 : level; }

// Can be null, so callers test it before they ask for a map.
MapMgr* maps() { return MapMgr::getCurInstance(); }

} // namespace

// A missing picture is logged and gives null, so callers test the result. Those that keep the
// sprite in a field retain it themselves.
engine::Sprite* BuildingObject::picture(const std::string& name, const char* owner) {
    engine::Sprite* sprite = engine::Sprite::create(name);
    if (!sprite) engine::log("%s: no picture \"%s\"", owner, name.c_str());
    return sprite;
}

BuildingObject::BuildingObject() {
    kind = KIND_BUILDING;
    layer = LAYER_GROUND;
}

BuildingObject::~BuildingObject() {
    forgetPictures();
    // The city grid points at its battle buildings: it must not keep pointing here.
    BaseMap* city = maps() ? maps()->getCityMap() : nullptr;
    if (!city) return;
    const int x = getCityColumn(), y = getCityRow();
    // The clamp bounds the loops whatever size the configuration gave; a negative size clears
    // nothing.
    const int w = std::clamp(width, 0, MapMgr::kGridSize), h = std::clamp(height, 0, MapMgr::kGridSize);
    // A cell is cleared if it still points here, so one that has been given to another building
    // keeps its new pointer.
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            if (city->getIsoBuildingObj(x + i, y + j) == this) city->setIsoBuildingObj(x + i, y + j, nullptr);
}

int BuildingObject::kindOf(const std::string& code) {
    const TypeRow* row = rowFor(code);
    return row ? row->kind : KIND_BUILDING;
}

// Answers from the code and level alone, without a building object. An unknown type gives 0 by 0
// and, unlike in loadConfigData, no log line.
std::pair<int, int> BuildingObject::footprintOf(const std::string& code, int level) {
    const TypeRow* row = rowFor(code);
    if (!row) return {0, 0};
    const Footprint footprint = row->read(*JsonMgr::getInstance(), code, levelFor(*row, level));
    return {footprint.width, footprint.height};
}

// Sets the identity but neither size nor hit points: loadConfigData has to follow, as it looks
// those up by the code and level copied here.
void BuildingObject::copyObject(const BattleBuilding& record) {
    buildingId = record.buildingId;
    typeCode = record.type;
    cell = record.cell;
    level = record.level;
    gold = record.gold;
    elixir = record.elixir;
    darkElixir = record.darkElixir;
    // The record's state goes into status, which tells of things like upgrading. The field called
    // state is another one and holds STATE_DEAD and the like.
    status = record.state;
    const TypeRow* row = rowFor(typeCode);
    kind = row ? row->kind : KIND_BUILDING;
    // Applies to the clan castle and the hero altars, whose rows name LAYER_BOTH; other types keep
    // the value they had.
    if (row && row->targetLayers != kAnyLayer) targetLayers = row->targetLayers;
}

void BuildingObject::loadConfigData() {
    const TypeRow* row = rowFor(typeCode);
    if (!row) {
        engine::log("BuildingObject: no configuration for \"%s\"", typeCode.c_str());
        return;
    }
    // Written back to the field, so a hut's avatar name, built from the level later, ends in "_1"
    // as well.
    level = levelFor(*row, level);
    const Footprint footprint = row->read(*JsonMgr::getInstance(), typeCode, level);
    width = footprint.width;
    height = footprint.height;
    int hitPoints = 0;
    switch (row->hitPoints) {
    case HitPoints::WithBonus:
        // Worked out in double and then clamped to an int: 400 hit points with a bonus of 25 give
        // 400 * 125 / 100 = 500.
        hitPoints = clampToInt(footprint.hitPoints * (100.0 + BattleMgr::getInstance()->buildingHpBonus) / 100.0);
        break;
    case HitPoints::Plain: hitPoints = footprint.hitPoints; break;
    case HitPoints::One: hitPoints = 1; break;
    case HitPoints::None: break;
    }
    // Both are set, so the building starts at full health. Obstacles and decorations get 0 in
    // both.
    stats.maxHitPoints = hitPoints;
    stats.hitPoints = hitPoints;
}

// The size in the name is the footprint's height. Obstacles have a plate of their own in the
// single player and island states, where they share the same picture; elsewhere they use the
// common one. Theme 2 and height 3 give "BG_2/3.png".
std::string BuildingObject::plateName(const std::string& code, int height, int gameState, int theme) {
    const bool obstacle = Utility::getObjectType(code) == "OBS";
    if (gameState == GameState::kSinglePlayer)
        return engine::formatText(obstacle ? "GRASS_%d_OBS_Goblin.png" : "GRASS_%d_Goblin.png", height);
    if (gameState == GameState::kIsland)
        return engine::formatText(obstacle ? "GRASS_%d_OBS_Goblin.png" : "GRASS_%d_Island.png", height);
    if (gameState == GameState::kClanWarAttack || gameState == GameState::kClanWarReplay)
        return engine::formatText("BGWAR/%d.png", height);
    return engine::formatText("BG_%d/%d.png", theme, height);
}

// The special cases come before the general name and return early, so their order matters. In
// general the level is appended: "RES_1" at level 4 gives "RES_1_4".
std::string BuildingObject::avatarName(const std::string& code, int level, int status, int gameState, int theme) {
    const std::string type = Utility::getObjectType(code);
    if (type == "OBS" || type == "DEC" || type == "ROS") {
        // With theme 1, "OBS_12" becomes "OBS_1_12". A number below 0 is taken as 0, and with
        // theme 0 the code itself is the name.
        if (type == "OBS" && theme > 0)
            return engine::formatText("%s_%d_%d", type.c_str(), theme, std::max(0, codeNumber(code, "OBS_")));
        return code;
    }
    if (gameState == GameState::kSinglePlayer && (type == "TOW" || code == "BAR_1"))
        return engine::formatText("%s_GOBLIN_1", code.c_str());
    // Has to stand before the general rule, which would otherwise put the castle's level into the
    // name.
    if (code == kClanCastleCode && status == kNotRebuiltStatus) return "CLC_1_0";
    // Altars look the same at each level: "KQB_2" at level 7 still gives "KQB_2_1".
    if (type == "KQB") return engine::formatText("%s_1", code.c_str());
    return engine::formatText("%s_%d", code.c_str(), level);
}

std::string BuildingObject::shadowName(const std::string& code, int width, int gameState) {
    // Obstacles outside the listed states fall through to the shared shadow name at the end.
    if (Utility::getObjectType(code) == "OBS") {
        if (gameState == GameState::kSinglePlayer) return engine::formatText("GRASS_%d_OBS_Goblin.png", width);
        if (GameState::stateIn(
                gameState, {GameState::kAttack, GameState::kRockMaze, GameState::kFriendly, GameState::kIslandList}))
            return engine::formatText("GRASS_%d_OBS.png", width);
    }
    return MapObject::shadowPictureName(code, width);
}

std::string BuildingObject::rubbleName(const std::string& code, int pick) {
    const std::string type = Utility::getObjectType(code);
    if (type == "TOW") return "junk_mainhouse.png";
    // The clamp keeps the name within the numbered variants, 0 to 3 here and 0 or 1 for ordinary
    // buildings, whatever number comes in.
    if (type == "WAL" || type == "TRA") return engine::formatText("junk_wall_%d.png", std::clamp(pick, 0, 3));
    if (code == "RES_2" || code == "STO_2") return "junk_elixirdrill.png";
    return engine::formatText("junk_contructs_%d.png", std::clamp(pick, 0, 1));
}

engine::Node* BuildingObject::getDisplayNode() const { return avatar; }

// The centre of the footprint on the map. It reads gridX and gridY, so placeOnGrid has to run
// first. Without a battle map it is the origin.
engine::Vec2 BuildingObject::platePoint() const {
    BattleMap* map = maps() ? maps()->getBattleMap() : nullptr;
    if (!map) return engine::Vec2();
    engine::Vec2 plate = map->isoToPoint(kCells * gridX, kCells * gridY);
    // The middle of n cells lies (n - 1) / 2 steps along both axes, and each step moves y by half
    // a cell height, which makes n - 1 half heights. The width stands for both sides, so the
    // footprint is taken as square.
    plate.y = static_cast<float>(plate.y + (kCells * width - 1) * map->getHalfHeight());
    return plate;
}

StandIn BuildingObject::footprintStandIn() const {
    BattleMap* map = maps() ? maps()->getBattleMap() : nullptr;
    if (!map) return StandIn();
    // The size passed here is that of one city cell, built up from kCells battle cells.
    return StandIn::footprint(width, engine::Size(static_cast<float>(kCells * map->getHalfWidth()),
                                                  static_cast<float>(kCells * map->getHalfHeight())));
}

// Sets the grid position and, given a battle map, the cell from which the logic measures. Without
// a map the grid position is still set and moving stays untouched.
void BuildingObject::placeOnGrid() {
    gridX = getCityColumn();
    gridY = getCityRow();
    BattleMap* map = maps() ? maps()->getBattleMap() : nullptr;
    if (map) {
        const engine::Vec2 corner = map->isoToPoint(kCells * gridX, kCells * gridY);
        // Distances to the building are measured from this cell: the footprint's middle one for
        // an odd width, the one just past the middle for an even width.
        engine::Vec2 centre = corner;
        // A width of 3 gives 3 * kCells - 1 half heights, the same point as platePoint; a width of
        // 2 gives 2 * kCells, one half height further on than the plate's centre.
        const int halfCells = width % 2 != 0 ? kCells * width - 1 : kCells * width;
        centre.y = static_cast<float>(centre.y + halfCells * map->getHalfHeight());
        // A point off the grid gives a negative cell, which must not reach setCurCel. The building
        // then keeps the cell it had.
        const int battleCell = map->pointToCell(centre);
        if (battleCell >= 0)
            moving.setCurCel(battleCell);
        else
            engine::log("BuildingObject: \"%s\" at city cell %d is off the battle grid", typeCode.c_str(), cell);
    }
}

void BuildingObject::addToBattle() {
    // First, because the plate, avatar, bar and rubble take their positions from the grid fields
    // set here.
    placeOnGrid();
    BattleMap* map = maps() ? maps()->getBattleMap() : nullptr;
    const int gameState = GameDataMgr::gameState;
    const int theme = BattleMgr::getInstance()->theme;
    const engine::Vec2 plate = platePoint();

    // Comes before the bar and the upgrade sign, since it measures groundSize, from which both are
    // positioned.
    addPlate(plateName(typeCode, height, gameState, theme));
    // Virtual, so a derived class can supply its own figure; the sign below is attached to
    // whatever avatar this leaves.
    addAvatarRender();

    // Obstacles stop here and get no health bar, shadow or upgrade sign.
    if (kind == KIND_OBSTACLE) return;
    createHealthBar(kHealthBarFront, kHealthBarBack);
    // The parent test keeps a bar that is already on the map from being added twice. The bar
    // starts out hidden.
    if (healthBar && map && !healthBar->getParent()) {
        map->addChild(healthBar, kHealthBarZOrder);
        healthBar->setPosition(engine::Vec2(plate.x, plate.y + groundSize.height / 2));
        healthBar->setVisible(false);
    }
    addShadow();
    // The hut is tested by type because its kind is KIND_BUILDING, like that of buildings that do
    // show the sign.
    const bool showsUpgrade = kind != KIND_TRAP && kind != KIND_WALL && kind != KIND_DECORATION &&
                              Utility::getObjectType(typeCode) != "BDH";
    if (status == 1 && showsUpgrade && avatar)
        if (engine::Sprite* sign = picture(kUpgradingPicture)) {
            avatar->addChild(sign, 2);
            sign->setScale(kPlateScale);
            sign->setVisible(false);
            // With a sign 40 high, a map scale of 1 and a plate 100 high, y is 20 + 10 - 50 = -20
            // from the avatar.
            sign->setPosition(engine::Vec2(
                0, static_cast<float>(sign->getContentSize().height / 2 + 10 * MapMgr::scale - groundSize.height / 2)));
        }
}

void BuildingObject::addPlate(const std::string& name) {
    // A second call returns here, before the rubble too, so nothing is created twice.
    if (groundSprite) return;
    if (engine::Sprite* ground = picture(name)) {
        // This reference belongs to groundSprite and is given back in forgetPictures.
        ground->retain();
        groundSprite = ground;
        ground->setScale(kPlateScale);
        ground->setVertexZ(kGroundDepth);
        ground->setPosition(platePoint());
        // The size as drawn: the factor 2 has to agree with kPlateScale. A picture of 120 by 90
        // gives 240 by 180, which the bar, the sign and the screen test rely on.
        groundSize = engine::Size(ground->getContentSize().width * 2, ground->getContentSize().height * 2);
        if (BattleMap* map = maps() ? maps()->getBattleMap() : nullptr) map->addChild(ground, kGroundZOrder);
        if (BattleData* data = BattleMgr::getInstance()->getBattleData()) {
            // A second reference, for the battle's list, so the plate survives when the building
            // gives up its own.
            ground->retain();
            data->addPicture(ground);
        }
    }
    // Outside the test above, so a building whose plate picture is missing still gets its rubble.
    addImageDie();
}

void BuildingObject::addAvatarRender() {
    if (avatar) return;
    const std::string type = Utility::getObjectType(typeCode);
    // The first flag implies the second; BAR_1 and the army camps have the second alone. The
    // second also decides setAlwaysRefresh in makeFigure.
    const bool first = type == "WAL" || type == "ROS" || type == "DEF" || typeCode == "DEC_3" || typeCode == "DEC_4";
    const bool second = first || typeCode == "BAR_1" || type == "AMC";
    makeFigure(avatarName(typeCode, level, status, GameDataMgr::gameState, BattleMgr::getInstance()->theme), first,
               second, type == "ROS" ? Avatar::RUN : Avatar::IDLE, 5);
}

void BuildingObject::makeFigure(const std::string& name, bool first, bool second, int action, int frameSet) {
    // An existing avatar is kept. If creation fails the avatar stays null, which is why the code
    // that uses it tests for that.
    if (avatar) return;
    Avatar* figure = Avatar::create();
    if (!figure) return;
    figure->retain();
    avatar = figure;
    figure->setAlwaysRefresh(second);
    figure->create(0, name.c_str(), first, second);
    figure->setAction(action, frameSet, Avatar::kForever, 0);
    figure->setStandIn(footprintStandIn());
    figure->setPosition(platePoint());
    if (BattleMap* map = BattleMap::current()) map->addChild(figure, kAvatarZOrder);
}

void BuildingObject::addShadow() {
    if (!groundSprite) return;
    engine::Sprite* shade = picture(shadowName(typeCode, width, GameDataMgr::gameState));
    if (!shade) return;
    // As a child of the plate the shadow takes over its position, scale and visibility. It is
    // therefore centred with the plate's unscaled content size and not with groundSize.
    groundSprite->addChild(shade);
    const engine::Size& size = groundSprite->getContentSize();
    shade->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    shade->setVertexZ(kGroundDepth);
}

// Made together with the plate and not at death, so that death has nothing to load and merely
// makes it visible.
void BuildingObject::addImageDie() {
    if (rubbleSprite) return;
    const std::string type = Utility::getObjectType(typeCode);
    // Which rubble variant shows is a display draw.
    const int pick = type == "WAL" || type == "TRA" ? Utility::randomBetween(0, 4) : Utility::randomBetween(0, 2);
    engine::Sprite* rubble = picture(rubbleName(typeCode, pick));
    // Without its picture the rubble is a grey footprint, so that what fell is still seen.
    if (!rubble) rubble = StandInBox::create(footprintStandIn(), rubbleStandInColor());
    placeRubble(rubble);
}

void BuildingObject::placeRubble(engine::Sprite* rubble) {
    if (!rubble) return;
    // As with the plate, one reference is for rubbleSprite and a second one below for the battle's
    // list.
    rubble->retain();
    rubbleSprite = rubble;
    rubble->setPosition(platePoint());
    rubble->setShaderProgramKey(engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
    // Hidden until death shows it.
    rubble->setVisible(false);
    rubble->setVertexZ(kGroundDepth);
    if (BattleMap* map = maps() ? maps()->getBattleMap() : nullptr) map->addChild(rubble, kRubbleZOrder);
    if (BattleData* data = BattleMgr::getInstance()->getBattleData()) {
        rubble->retain();
        data->addPicture(rubble);
    }
}

void BuildingObject::viewInScreen() {
    // Traps and DEF_8 are left out because show would switch them on whenever they are on the
    // screen. Without a plate there is no box to test, and the visibility stays as it is.
    if (kind == KIND_TRAP || CStringUtils::equals(typeCode, "DEF_8") || !groundSprite || !maps()) return;
    const engine::Vec2 at = groundSprite->getPosition();
    // The plate's position is its centre, so half the size is taken off to get the corner: a plate
    // of 240 by 180 at (500, 300) gives a box from (380, 210).
    const engine::Rect box(at.x - groundSize.width / 2, at.y - groundSize.height / 2, groundSize.width,
                           groundSize.height);
    show(maps()->checkViewInScreen(box, 0));
}

// The health bar and the rubble are not touched; their visibility is set on its own.
void BuildingObject::show(bool visible) {
    if (groundSprite) groundSprite->setVisible(visible);
    if (avatar) avatar->setVisible(visible);
}

void BuildingObject::destroy() {
    BattleObject::destroy();
    forgetPictures();
}

void BuildingObject::forgetPictures() {
    // The battle's picture list keeps them on the map (the rubble stays) until the battle goes.
    if (groundSprite) groundSprite->release();
    groundSprite = nullptr;
    if (rubbleSprite) rubbleSprite->release();
    rubbleSprite = nullptr;
}

void BuildingObject::onDealDamage(BattleObject* dealer, int damage, int hitKind) {
    // Further hits on a fallen building are dropped before the base can act on them.
    if (state == STATE_DEAD) return;
    BattleObject::onDealDamage(dealer, damage, hitKind);
}

void BuildingObject::loop() {
    // The visibility is settled before the avatar's own step, and the base's logic comes last.
    viewInScreen();
    if (avatar) avatar->loop();
    BattleObject::loop();
}

void BuildingObject::death() {
    // Counted once: a destroyed building is out of the battle.
    if (state == STATE_DEAD) return;
    // Tested because there is no rubble before addToBattle has run or after forgetPictures.
    if (rubbleSprite) rubbleSprite->setVisible(true);
    playDestruction();
    if (kind != KIND_WALL && kind != KIND_TRAP) {
        // The whole maximum is added, not the damage of the last hit: a building of 500 hit points
        // adds 500. Walls and traps add nothing, and their cells are left as they are.
        BattleMgr::getInstance()->addPercentLife(stats.maxHitPoints);
        freeFootprint();
    }
    // Last, so that the effects above still find the avatar where it stood.
    BattleObject::death();
}

void BuildingObject::playDestruction() {
    // Display only: the random draws here pick pictures and never reach the outcome.
    BattleMap* map = maps() ? maps()->getBattleMap() : nullptr;
    const float scale = static_cast<float>(MapMgr::scale);
    // Taken from the avatar where there is one; the ring and the smoke puffs use the plate's
    // centre instead.
    const engine::Vec2 at = avatar ? avatar->getPosition() : platePoint();
    const engine::Vec2 plate = platePoint();
    if (kind != KIND_TRAP) {
        // A trap gets neither pieces nor smoke, and a wall gets the pieces alone.
        for (int i = 0; i < kExplosionPieces; ++i)
            (new SeedEffect())->create(kExplosionEffect, clampToInt(at.x), clampToInt(at.y - 20 * scale), false);
        if (kind != KIND_WALL)
            for (int i = 0; i < kSmokePieces; ++i)
                (new SeedEffect())->create(kSmokeEffect, clampToInt(at.x), clampToInt(at.y), false);
    }
    if (map && typeCode != "TRA_5") {
        if (engine::Sprite* flame = picture("explosion_flame_1/00.png")) {
            flame->setPosition(at);
            map->addChild(flame, kHealthBarZOrder);
            // The flame doubles in size while fading to an opacity of 25 out of 255. RemoveSelf
            // has to end the sequence, or the faint sprite would stay on the map.
            flame->runAction(engine::Sequence::create(
                {engine::Spawn::create({engine::ScaleTo::create(0.7f, 2.f), engine::FadeTo::create(0.7f, 25)}),
                 engine::RemoveSelf::create()}));
        }
        if (kind != KIND_WALL)
            if (engine::Sprite* ring = picture("explosionsmokering/00.png")) {
                ring->setPosition(plate);
                map->addChild(ring, kHealthBarZOrder);
                ring->runAction(engine::Sequence::create(
                    {engine::Spawn::create({engine::ScaleTo::create(0.5f, 1.5f), engine::FadeOut::create(0.5f)}),
                     engine::RemoveSelf::create()}));
            }
    }
    // The shake needs a map, while the sound plays without one too.
    if (map) maps()->vibrateMap(map, kShakeTimes);
    CSound::shared()->playEffect(kDestroyedSound, false);
    if (!map) return;
    const bool hall = kind == KIND_TOWN_HALL;
    // The puffs start a quarter of a second apart: the first at once, the fifteenth after 14 *
    // 0.25 = 3.5 seconds, and that one is gone after 6.5. They are children of the map, so they do
    // not depend on the building's own pictures.
    for (int i = 0; i < kSmokePuffs; ++i) {
        engine::Sprite* puff = picture(engine::formatText("burningsmoke_%d.png", Utility::randomBetween(1, 3)));
        // One missing picture ends the loop, so the remaining puffs are left out as well.
        if (!puff) break;
        puff->setPosition(plate);
        puff->setScale(hall ? 1.f : 0.5f);
        // Hidden while it waits; Show in the sequence uncovers it when its delay is over.
        puff->setVisible(false);
        map->addChild(puff, kHealthBarZOrder);
        const float rise = static_cast<float>((hall ? 140 : 80) * scale);
        engine::BezierConfig curve;
        // An S-shaped path, swinging left and then right, relative to where the puff starts. For a
        // town hall at scale 1 it ends 140 above the start; other buildings reach 80. rise already
        // contains the scale and must not be multiplied again.
        curve.controlPoint_1 = engine::Vec2(-20 * scale, rise / 3);
        curve.controlPoint_2 = engine::Vec2(20 * scale, rise * 2 / 3);
        curve.endPosition = engine::Vec2(0, rise);
        puff->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kPuffInterval * static_cast<float>(i)), engine::Show::create(),
             engine::Spawn::create({engine::BezierBy::create(kPuffTime, curve),
                                    engine::ScaleTo::create(kPuffTime, hall ? 2.5f : 1.5f),
                                    engine::FadeOut::create(kPuffTime)}),
             engine::RemoveSelf::create()}));
    }
}

// Marks the ground in both grids, since the battle map and the city map keep cell types of their
// own. The city grid's pointers to the building are left alone here; the destructor clears them.
void BuildingObject::freeFootprint() {
    if (!maps()) return;
    const int x = getCityColumn(), y = getCityRow();
    const int w = std::clamp(width, 0, MapMgr::kGridSize), h = std::clamp(height, 0, MapMgr::kGridSize);
    // Walkable ground that is never a drop zone again.
    if (BattleMap* battle = maps()->getBattleMap())
        for (int i = 0; i < kCells * w; ++i)
            for (int j = 0; j < kCells * h; ++j) battle->setIsoType(kCells * x + i, kCells * y + j, BaseMap::CAN_MOVE);
    // One city cell here matches kCells by kCells battle cells above: a 3 by 3 building frees 9
    // cells in this grid.
    if (BaseMap* city = maps()->getCityMap())
        for (int i = 0; i < w; ++i)
            for (int j = 0; j < h; ++j) city->setIsoType(x + i, y + j, BaseMap::CAN_MOVE);
}

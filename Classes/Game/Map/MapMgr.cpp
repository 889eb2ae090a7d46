/*
 * Keeps three grids in step: the city map, and the battle and range maps hung under it as child
 * nodes. Objects enter through updateMapLogic or updateBatteMapLogic, which write the city cells
 * and then pass the same footprint to markGrids for the finer battle grid and the range map; the
 * unset methods undo this through unmarkGrids. A table of rules per object kind decides which
 * grids a footprint reaches. The geometry read from the configuration must be in place before the
 * maps are centred, and the city map must exist before range pictures are made. The area queries
 * read the battle's object list, not the grids.
 */
#include "Game/Map/MapMgr.h"

#include "Engine/GUI/NodePlacing.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Utility/Utility.h"
#include "Engine/GUI/framework/Screen.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMeter.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/BaseMap.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/RangeMap.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/Wall.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/ShaderCache.h"

#include <rapidjson/document.h>

#include <cstdio>

namespace {
// FindMember needs a JSON object, so the caller checks IsObject first. A missing key and a value
// of another type, such as the string "12", both give the fallback; integers are accepted as well
// as decimals.
double number(const rapidjson::Value& obj, const char* key, double fallback) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd() || !it->value.IsNumber()) return fallback;
    return it->value.GetDouble();
}

void logGeometry() {
    engine::log("\twidth %d, height %d, MaxOffsetX %f, MaxOffsetY %f, MaxHalfWidth %f, MaxHalfHeight %f, scale %f",
                MapMgr::width, MapMgr::height, MapMgr::MaxOffsetX, MapMgr::MaxOffsetY, MapMgr::MaxHalfWidth,
                MapMgr::MaxHalfHeight, MapMgr::scale);
}

// How an object's kind (its type code before "_") stands on the grids.
struct KindRule {
    const char* kind;
    int cityType;
    bool onBattleGrids; // traps stand on the city grid only
    bool counted;       // counted on the range map
    int cityInset;      // battle cells left walkable inside the footprint, in the own city
    int ring;           // battle cells raised to CAN_MOVE around it
};
// Kinds are matched by their full text, and each appears once. AMC has the largest inset, 5, so in
// the own city much more of its footprint stays walkable than the 1 cell of the other kinds.
constexpr KindRule kKindRules[] = {
    {"WAL", BaseMap::IS_WALL, true, true, 1, 3},   {"OBS", BaseMap::OBSTACLE, true, false, 1, 0},
    {"ROS", BaseMap::OBSTACLE, true, false, 1, 0}, {"TRA", BaseMap::IS_HOUSE, false, false, 1, 3},
    {"AMC", BaseMap::IS_HOUSE, true, true, 5, 3},
};
// Used for every kind that the table above does not name. Its empty kind is never compared; only
// the other fields count.
constexpr KindRule kOtherKinds = {"", BaseMap::IS_HOUSE, true, true, 1, 3};
// The hidden tesla stands on the city grid only, like a trap.
constexpr const char* kHiddenTesla = "DEF_8";
constexpr const char* kWall = "WAL_1";
// Replaces the table's inset for buildings placed in battle, so an AMC goes from 5 to 1 there.
// unmarkGrids also clears buildings with it.
constexpr int kBattleInset = 1;
// Footprints are kept in city cells; position and size are both multiplied by this before they
// reach the battle map.
constexpr int kCells = BattleMap::kCellsPerCityCell;

// Starts from the general rule and lets a table row replace it. The tesla test has to come last:
// DEF_8 has no row of its own kind, so it gets the general rule and then loses both flags, which
// makes markGrids and unmarkGrids return at once for it.
KindRule ruleFor(const std::string& code) {
    const std::string kind = Utility::getObjectType(code);
    KindRule rule = kOtherKinds;
    for (const KindRule& r : kKindRules)
        if (kind == r.kind) rule = r;
    if (code == kHiddenTesla) rule.onBattleGrids = rule.counted = false;
    return rule;
}

// The air sweeper's sign per direction: the picture number and its flips; other directions
// show picture `dir` unflipped.
struct SignPicture {
    int dir;
    int picture;
    bool flipX;
    bool flipY;
};
// Directions 1 to 4 reuse the pictures of the directions opposite them. Direction 3, for example,
// shows picture 7 flipped in x, while direction 6 is not listed and shows picture 6 as it is.
constexpr SignPicture kSignPictures[] = {
    {1, 5, false, true},
    {2, 6, true, true},
    {3, 7, true, false},
    {4, 8, true, true},
};

// The sectors of checkInDir: (d - dx * s1) * k1 > 0 and (d - dx * s2) * k2 > 0.
struct Sector {
    // s1 and s2 are the slopes of two lines through the source. k1 and k2 are only signs: 1 asks
    // for a point with d above the line's value, -1 for one below it.
    double s1, s2, k1, k2;
};
// Indexed by direction minus 1. Entries 5 to 8 repeat the slopes of 1 to 4 with both signs turned,
// so direction d + 4 is the sector opposite d. A changed slope has to be changed in both entries.
constexpr Sector kSectors[] = {
    {0.577, -0.577, -1, -1}, {2.4, 0.2, -1, -1}, {1.73, -1.73, -1, 1}, {-8.2, -0.5, 1, 1},
    {0.577, -0.577, 1, 1},   {2.4, 0.2, 1, 1},   {1.73, -1.73, 1, -1}, {-8.2, -0.5, -1, -1},
};
// BaseInfo::SCALE_MAP: the vertical squash of the map's iso view.
constexpr double kScaleMap = 1.333;

constexpr float kVibrateTime = 0.1f;
constexpr float kVibrateDistance = 4.f;
constexpr uint8_t kSafeRangeOpacity = 51;
constexpr uint8_t kShadowOpacity = 180;
constexpr const char* kShadowPicture = "shadow.png";

// A picture scaled so that it is `width` points wide.
void fitWidth(engine::Sprite* picture, float width) {
    const float own = picture->getContentSize().width;
    if (own > 0) picture->setScale(width / own);
}
} // namespace

// Static, so they can be read without an instance. The sizes stay 0 until getMapConfig has run,
// and setMapToCenter computes the map's position from width and height.
int MapMgr::width = 0;
int MapMgr::height = 0;
double MapMgr::MaxOffsetX = 0;
double MapMgr::MaxOffsetY = 0;
double MapMgr::MaxHalfWidth = 0;
double MapMgr::MaxHalfHeight = 0;
double MapMgr::scale = 1.0;
int MapMgr::speed = 1;
ENGINE_RESETS_TO_START(MapMgr::width);
ENGINE_RESETS_TO_START(MapMgr::height);
ENGINE_RESETS_TO_START(MapMgr::MaxOffsetX);
ENGINE_RESETS_TO_START(MapMgr::MaxOffsetY);
ENGINE_RESETS_TO_START(MapMgr::MaxHalfWidth);
ENGINE_RESETS_TO_START(MapMgr::MaxHalfHeight);
ENGINE_RESETS_TO_START(MapMgr::scale);
ENGINE_RESETS_TO_START(MapMgr::speed);

MapMgr::~MapMgr() { instanceEnding(); }

// Each picture and map held here carries one retained reference, given back by the release after
// it leaves its parent. The city map goes last because the others are its children. Setting the
// members to null lets this run a second time, as the destructor may do, without releasing
// anything twice.
void MapMgr::instanceEnding() {
    engine::Sprite* pictures[] = {attackRange, safeRange, airSweeperSign};
    for (engine::Sprite* picture : pictures) {
        if (!picture) continue;
        picture->removeFromParentAndCleanup(true);
        picture->release();
    }
    attackRange = safeRange = airSweeperSign = nullptr;
    BaseMap* maps[] = {battleMap, rangeMap, cityMap};
    for (BaseMap* map : maps) {
        if (!map) continue;
        map->removeFromParentAndCleanup(true);
        map->release();
    }
    battleMap = nullptr;
    rangeMap = nullptr;
    cityMap = nullptr;
    currentMap = nullptr;
}

// The order matters. initMap centres the map with the configured width and height, and
// createAttackRange hangs its pictures on the city map. Pictures made before that map exists would
// have no parent, and the null checks in createAttackRange would keep a later call from making
// them again.
void MapMgr::init() {
    getMapConfig();
    initMap();
    createAttackRange();
}

void MapMgr::getMapConfig() {
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(kMapConfigFile);
    const auto doc = JsonMgr::loadJsonFile(path.empty() ? kMapConfigFile : path.c_str());
    // A file that cannot be used leaves the earlier geometry untouched. Once there is an object,
    // though, each absent key falls back to 0, or to 1 for the scale.
    if (!doc->IsObject()) {
        engine::log("MapMgr: %s missing or not an object, the map geometry stays", kMapConfigFile);
        return;
    }
    width = static_cast<int>(number(*doc, "width", 0));
    height = static_cast<int>(number(*doc, "height", 0));
    MaxOffsetX = number(*doc, "MaxOffsetX", 0);
    MaxOffsetY = number(*doc, "MaxOffsetY", 0);
    MaxHalfWidth = number(*doc, "MaxHalfWidth", 0);
    MaxHalfHeight = number(*doc, "MaxHalfHeight", 0);
    scale = number(*doc, "scale", 1.0);
    // Written as a negation so that a NaN would be refused along with zero and negative values.
    if (!(scale > 0)) {
        engine::log("MapMgr: %s has a scale that is not above 0, 1 is used", kMapConfigFile);
        scale = 1.0;
    }
    logGeometry();
    // Both sizes are whole numbers, so the scaled value is cut, not rounded: a width of 1001 at
    // scale 1.5 becomes 1501. The offsets and half cells are doubles and keep their fractions.
    width = static_cast<int>(width * scale);
    height = static_cast<int>(height * scale);
    MaxOffsetX *= scale;
    MaxOffsetY *= scale;
    MaxHalfWidth *= scale;
    MaxHalfHeight *= scale;
    logGeometry();
}

// Can be run repeatedly: each map is created only when its pointer is null and added only when its
// parent is not already the right one. Each created map is retained once, matching the release in
// instanceEnding.
void MapMgr::initMap() {
    if (!rangeMap) {
        rangeMap = RangeMap::create();
        rangeMap->retain();
    }
    if (!cityMap) {
        cityMap = CityMap::create();
        cityMap->retain();
        cityMap->loadMap();
    }
    // Run again when the game screen initialises: the map goes onto it then.
    fr::Screen* screen = fr::GuiMgr::shared()->getScreen(kGameScreenId);
    // A missing screen is not fatal. The grids are still built and usable, and a later run can put
    // the map on the screen.
    if (!screen) {
        engine::log("MapMgr: no game screen to show the city map on");
    } else if (cityMap->getParent() != screen) {
        // The shadow is added only in the branch that attaches the map, so running again with the
        // map already in place does not stack a second shadow.
        fr::putUnder(screen, cityMap, 0);
        if (scale == 1.0) addShadow(screen);
    }
    if (!battleMap) {
        battleMap = BattleMap::create();
        battleMap->retain();
    }
    battleMap->setShaderProgramKey(engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
    cityMap->setShaderProgramKey(engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
    if (battleMap->getParent() != cityMap) cityMap->addChild(battleMap, kBattleMapZOrder);
    if (rangeMap->getParent() != cityMap) cityMap->addChild(rangeMap, kRangeMapZOrder);
    // The city map takes the touches.
    battleMap->setTouchEnabled(false);
    // A plain alias without a reference of its own, which is why instanceEnding only sets it to
    // null and does not release it.
    currentMap = cityMap;
    setMapToCenter();
}

void MapMgr::addShadow(engine::Node* screen) {
    engine::Sprite* shadow = engine::Sprite::create(kShadowPicture);
    if (!shadow) {
        engine::log("MapMgr: no picture %s, the map has no shadow", kShadowPicture);
        return;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    shadow->setPosition(engine::Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2));
    screen->addChild(shadow);
}

// The range map works in city cells and gets the footprint as it is; the battle map gets it
// multiplied by kCells. Walls go through setWall, which takes no inset or ring, so all of their
// footprint is written. The flag inBattle only chooses the inset for other buildings.
void MapMgr::markGrids(const std::string& code, int x, int y, int w, int h, int index, bool inBattle) {
    const KindRule rule = ruleFor(code);
    if (!rule.onBattleGrids) return;
    if (rangeMap && rule.counted) rangeMap->setBuilding(x, y, w, h, BaseMap::CAN_MOVE, code, index, true, false);
    if (!battleMap) return;
    const int type = code == kWall ? BaseMap::IS_WALL : BaseMap::CANT_MOVE;
    if (rule.cityType == BaseMap::IS_WALL)
        battleMap->setWall(x * kCells, y * kCells, w * kCells, h * kCells, type, index);
    else
        battleMap->setBuilding(x * kCells, y * kCells, w * kCells, h * kCells, type,
                               inBattle ? kBattleInset : rule.cityInset, index, rule.ring);
}

// Must be given the same code and footprint as markGrids, since the rule is looked up again from
// the code. Kinds kept off the battle grids return here just as they did there, so they cannot
// wipe cells that they never wrote.
void MapMgr::unmarkGrids(const std::string& code, int x, int y, int w, int h) {
    const KindRule rule = ruleFor(code);
    if (!rule.onBattleGrids) return;
    if (battleMap) {
        // A wall's whole footprint was IS_WALL: all of it goes back to CAN_MOVE (a building's
        // outline already is), without touching the ids of the walls beside it.
        if (rule.cityType == BaseMap::IS_WALL)
            battleMap->setWall(x * kCells, y * kCells, w * kCells, h * kCells, BaseMap::CAN_MOVE, -1);
        else
            battleMap->setBuilding(x * kCells, y * kCells, w * kCells, h * kCells, BaseMap::CAN_MOVE, kBattleInset, -1,
                                   kOtherKinds.ring);
    }
    if (rangeMap && rule.counted) rangeMap->setBuilding(x, y, w, h, -1, code, -1, true, false);
}

// The position and size are in city cells, with (x, y) the lowest corner of the footprint. Unlike
// the battle version it stores -1 as the cell's id and keeps the object pointer instead; index
// goes only to the other two grids.
void MapMgr::updateMapLogic(MapObject* object, int index) {
    if (!object || !cityMap) return;
    const int x = object->posX, y = object->posY, w = object->width, h = object->height;
    // Only the corner cell is tested here. An object already on the grid is therefore ignored when
    // it is entered again, so one that moves has to leave its old cells through unSetBuilding
    // first.
    if (cityMap->getIsoType(x, y) != BaseMap::CAN_BUILD) return;
    const KindRule rule = ruleFor(object->type);
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j) {
            cityMap->setIsoType(x + i, y + j, rule.cityType);
            cityMap->setIsoNodeId(x + i, y + j, -1);
            cityMap->setIsoObj(x + i, y + j, object);
        }
    // A wall's join reads the cells after it; it tells the walls before it.
    if (auto* wall = dynamic_cast<Wall*>(object)) wall->updateConnectType(true);
    markGrids(object->type, x, y, w, h, index, false);
}

// Reads the footprint from the object itself, so it has to run before the object's position
// changes; afterwards the corner test would look at the new cell and leave the old ones occupied.
void MapMgr::unSetBuilding(MapObject* object) {
    if (!object || !cityMap) return;
    const int x = object->posX, y = object->posY, w = object->width, h = object->height;
    // An object that did not get onto the grid leaves the cells of whatever stands there.
    if (cityMap->getIsoObj(x, y) != object) return;
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j) {
            cityMap->setIsoType(x + i, y + j, BaseMap::CAN_BUILD);
            cityMap->setIsoNodeId(x + i, y + j, -1);
            cityMap->setIsoObj(x + i, y + j, nullptr);
        }
    unmarkGrids(object->type, x, y, w, h);
    // Runs after the cells are emptied, so that the connections are worked out from a grid on
    // which this wall no longer stands.
    if (auto* wall = dynamic_cast<Wall*>(object)) wall->updateConnectType(true);
}

// Writes the footprint without first testing whether the cells are free, so whatever they held is
// replaced. The cells carry the building's index as their id, and the building goes into the
// separate building slot, not the one updateMapLogic fills.
void MapMgr::updateBatteMapLogic(BuildingObject* building, int index) {
    if (!building || !cityMap) return;
    const int x = building->getCityColumn(), y = building->getCityRow();
    const int w = building->getCityWidth(), h = building->getCityHeight();
    const KindRule rule = ruleFor(building->typeCode);
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j) {
            cityMap->setIsoType(x + i, y + j, rule.cityType);
            cityMap->setIsoNodeId(x + i, y + j, index);
            cityMap->setIsoBuildingObj(x + i, y + j, building);
        }
    markGrids(building->typeCode, x, y, w, h, index, true);
}

void MapMgr::unSetBuildingBattleMap(BuildingObject* building) {
    if (!building || !cityMap) return;
    const int x = building->getCityColumn(), y = building->getCityRow();
    const int w = building->getCityWidth(), h = building->getCityHeight();
    // Guards against a late or repeated removal: once the corner cell holds another building or
    // none, nothing is cleared.
    if (cityMap->getIsoBuildingObj(x, y) != building) return;
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j) {
            cityMap->setIsoType(x + i, y + j, BaseMap::CAN_BUILD);
            cityMap->setIsoNodeId(x + i, y + j, -1);
            cityMap->setIsoBuildingObj(x + i, y + j, nullptr);
        }
    unmarkGrids(building->typeCode, x, y, w, h);
}

// The upper limit is compared with x + w, the first column past the footprint. On the 44 cell grid
// with a border of 2, an object 3 wide can therefore have x from 2 to 39, because 39 + 3 = 42.
// Without a city map only size and border are checked.
bool MapMgr::checkValidPos(int x, int y, int w, int h) const {
    // An object without a footprint (no size configured) cannot stand anywhere.
    if (w <= 0 || h <= 0) return false;
    if (x < kGridBorder || y < kGridBorder || x + w > kGridSize - kGridBorder || y + h > kGridSize - kGridBorder)
        return false;
    if (!cityMap) return true;
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            if (cityMap->getIsoType(x + i, y + j) != 0) return false;
    return true;
}

// Battle cells are numbered row by row: the remainder by the side is the column and the quotient
// is the row. Integer division by the cells per city cell then drops the position inside the city
// cell. City column 3, row 2 comes out as 3 + 2 * 44 = 91.
int MapMgr::convertBattleCellToCityCell(int battleCell) {
    const int x = battleCell % BattleMap::kSide / BattleMap::kCellsPerCityCell;
    const int y = battleCell / BattleMap::kSide / BattleMap::kCellsPerCityCell;
    return x + y * kGridSize;
}

// Maps that do not exist yet are skipped. The maps and the range pictures themselves stay alive
// for reuse; the pictures are only made invisible.
void MapMgr::clearMap() {
    BaseMap* maps[] = {cityMap, battleMap, rangeMap};
    for (BaseMap* map : maps)
        if (map) map->clearMap();
    if (rangeMap) rangeMap->hideViewRange();
    hideCastRange();
}

// Places the map's corner half its shown size before the screen's middle. With a visible width of
// 960 from origin 0, a width of 1000 and node scale 1.5, x is 480 - 750 = -270. The node's scale
// is separate from the configured scale, which width and height already contain.
void MapMgr::setMapToCenter() {
    if (!cityMap) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const float s = cityMap->getScale();
    cityMap->setPosition(
        engine::Vec2(origin.x + visible.width / 2 - width / 2.f * s, origin.y + visible.height / 2 - height / 2.f * s));
}

void MapMgr::zoomInMap() { zoomBy(kZoomStep); }

void MapMgr::zoomOutMap() { zoomBy(-kZoomStep); }

// The step is added to the scale, not multiplied: from 1.0 one zoom in gives 1.1. Centring again
// is needed because the position depends on the scale; it also discards any scrolling done before.
void MapMgr::zoomBy(float step) {
    if (!cityMap) return;
    cityMap->setScale(cityMap->getScale() + step);
    setMapToCenter();
}

void MapMgr::vibrateMap(engine::Node* layer, int times) {
    // A count of zero or less has to stop here, since the cast to unsigned below would turn -1
    // into a huge number of repeats.
    if (!layer || times <= 0) return;
    const engine::Vec2 shake(kVibrateDistance, kVibrateDistance);
    // The second move is the exact reverse of the first, so the layer ends where it began after
    // each round. Three rounds take 0.6 s.
    auto* once = engine::Sequence::create({engine::MoveBy::create(kVibrateTime, shake),
                                           engine::MoveBy::create(kVibrateTime, engine::Vec2(-shake.x, -shake.y))});
    layer->runAction(engine::Repeat::create(once, static_cast<unsigned>(times)));
}

// The retained reference belongs to the member that stores the result and is released in
// instanceEnding, or earlier for the air sweeper's sign. As a child of the city map the picture is
// placed in that map's coordinates and moves and scales with it.
engine::Sprite* MapMgr::addRangePicture(const std::string& file) {
    engine::Sprite* picture = engine::Sprite::create(file);
    if (!picture) {
        engine::log("MapMgr: no picture %s, the range is not shown", file.c_str());
        return nullptr;
    }
    picture->retain();
    picture->setVisible(false);
    if (cityMap) cityMap->addChild(picture, kRangePictureZOrder);
    return picture;
}

void MapMgr::createAttackRange() {
    if (!attackRange) attackRange = addRangePicture("range.png");
    if (!safeRange) safeRange = addRangePicture("range_safe.png");
}

// Both radii are doubled because fitWidth wants a full width. Hiding everything first matters when
// inner is 0: the inner circle of an earlier call would otherwise stay visible. It also takes away
// an air sweeper sign.
void MapMgr::showCastRange(const engine::Vec2& point, float outer, float inner) {
    hideCastRange();
    if (attackRange) {
        fitWidth(attackRange, 2 * outer);
        attackRange->setPosition(point);
        attackRange->setVisible(true);
    }
    if (inner > 0 && safeRange) {
        fitWidth(safeRange, 2 * inner);
        safeRange->setOpacity(kSafeRangeOpacity);
        safeRange->setPosition(point);
        safeRange->setVisible(true);
    }
}

void MapMgr::hideCastRange() {
    engine::Sprite* pictures[] = {attackRange, safeRange, airSweeperSign};
    for (engine::Sprite* picture : pictures)
        if (picture) picture->setVisible(false);
}

// The sign is built anew on every call, so its picture and flips always belong to the direction
// asked for. It does not hide the round range pictures; a caller that wants only the sign calls
// hideCastRange first.
void MapMgr::showAttackRangeHasDir(const engine::Vec2& point, float radius, int dir) {
    createSignCastRangeAirSweeper(dir);
    if (!airSweeperSign) return;
    fitWidth(airSweeperSign, 2 * radius);
    airSweeperSign->setPosition(point);
    airSweeperSign->setVisible(true);
}

void MapMgr::createSignCastRangeAirSweeper(int dir) {
    // The old sign has to leave the map and give up its reference before the pointer is
    // overwritten, or it would stay on the map with nothing here able to reach it.
    if (airSweeperSign) {
        airSweeperSign->removeFromParentAndCleanup(true);
        airSweeperSign->release();
        airSweeperSign = nullptr;
    }
    // Default for directions without a table row: the picture with the direction's own number,
    // unflipped.
    SignPicture sign{dir, dir, false, false};
    for (const SignPicture& s : kSignPictures)
        if (s.dir == dir) sign = s;
    // Large enough for any int: the fixed text takes 13 characters, the number at most 11, and one
    // more ends the string.
    char file[32];
    std::snprintf(file, sizeof file, "rada/rada%d.png", sign.picture);
    airSweeperSign = addRangePicture(file);
    if (!airSweeperSign) return;
    airSweeperSign->setFlipX(sign.flipX);
    airSweeperSign->setFlipY(sign.flipY);
}

// The y difference is negated and stretched by kScaleMap to undo the map's squash before the
// slopes are compared. For a target 10 higher in y and level in x, d is -13.33; direction 1 turns
// that into 13.33 > 0 twice and accepts it, direction 5 refuses it. Both tests are strict, so a
// target on a border line, or at the source's own point, is outside.
bool MapMgr::checkInDir(const engine::Vec2& from, const engine::Vec2& to, int dir) {
    if (dir < 1 || dir > static_cast<int>(sizeof kSectors / sizeof kSectors[0])) return false;
    const Sector& s = kSectors[dir - 1];
    const double dx = static_cast<double>(to.x) - from.x;
    const double d = -(static_cast<double>(to.y) - from.y) * kScaleMap;
    return (d - dx * s.s1) * s.k1 > 0 && (d - dx * s.s2) * s.k2 > 0;
}

bool MapMgr::checkViewInScreen(const engine::Rect& rect, int) const {
    if (!cityMap) return false;
    const engine::Rect& view = cityMap->getScreenViewRect();
    const engine::Vec2 corners[] = {
        rect.origin,
        engine::Vec2(rect.getMaxX(), rect.getMinY()),
        engine::Vec2(rect.getMinX(), rect.getMaxY()),
        engine::Vec2(rect.getMaxX(), rect.getMaxY()),
    };
    // One corner inside the view is enough, so a rectangle with its other three corners off the
    // screen still counts.
    for (const engine::Vec2& corner : corners)
        if (view.containsPoint(corner)) return true;
    return false;
}

void MapMgr::enableCityGridView(bool on) {
    if (cityMap) cityMap->setDrawGrid(on);
}

namespace {

// The vertical distance weighs more, so the area is a flattened ellipse. With r 10, an object 8 to
// the side gives 64 against 100 and is in; one 8 above gives about 113 and is out. Squares are
// compared, which saves a square root.
bool inArea(const BattleObject* object, const engine::Vec2& point, double r) {
    if (r == 0) return true;
    const double dx = object->moving.x - point.x;
    const double dy = object->moving.y - point.y;
    return dy * dy * BattleObject::kVerticalWeight + dx * dx <= r * r;
}

bool onSide(const BattleObject* object, const BattleObject* source, bool sameSide) {
    return (object->side == source->side) == sameSide;
}

// The objects that pass `keep` and are in range, in list order.
template <class Keep>
std::vector<BattleObject*> collect(const BattleObject* source, const engine::Vec2& point, double r, Keep keep) {
    std::vector<BattleObject*> found;
    // Has to come before the loop, because the filters passed in as keep read the source's side
    // and other fields without checking it.
    if (!source) return found;
    for (BattleObject* object : BattleData::currentObjects()) {
        // Null entries and dead objects are dropped here for all queries, so the filters can rely
        // on a live object.
        if (!object || object->state == BattleObject::STATE_DEAD) continue;
        if (keep(object) && inArea(object, point, r)) found.push_back(object);
    }
    return found;
}

} // namespace

std::vector<BattleObject*> MapMgr::getObjectInAreaByType(const BattleObject* source, const engine::Vec2& point,
                                                         double r, int kind, bool sameSide) const {
    // A named local, so it lives until the whole scan in the return statement is done. An unnamed
    // temporary would end at once and cover nothing.
    const BattleMeterScope meter(BattleMeter::TARGET_SCAN);
    return collect(source, point, r, [&](const BattleObject* object) {
        if (!onSide(object, source, sameSide) || object->isNeverTarget()) return false;
        if (kind >= 1 && object->kind != kind) return false;
        // The layer limits the result only when the source targets exactly ground or exactly air;
        // with any other value objects of both layers pass.
        const int targets = source->targetLayers;
        if ((targets == BattleObject::LAYER_GROUND || targets == BattleObject::LAYER_AIR) && object->layer != targets)
            return false;
        // Applies to the other side only: a burrowed object of the source's own side is still
        // returned, unlike in getObjectInArea and getListObject.
        if (!sameSide && object->isBurrowed()) return false;
        return !object->isNotRebuiltCastle();
    });
}

// The layer comes from the caller here, and the source's own target layer plays no part. The
// source itself is not left out when sameSide is true.
std::vector<BattleObject*> MapMgr::getObjectInArea(const BattleObject* source, const engine::Vec2& point, double r,
                                                   int layer, bool sameSide) const {
    const BattleMeterScope meter(BattleMeter::TARGET_SCAN);
    return collect(source, point, r, [&](const BattleObject* object) {
        return onSide(object, source, sameSide) && object->layer == layer && !object->isNeverTarget() &&
               !object->isBurrowed() && !object->isNotRebuiltCastle();
    });
}

// The same filter as getObjectInArea without the layer test, so ground and air objects come back
// together.
std::vector<BattleObject*> MapMgr::getListObject(const BattleObject* source, const engine::Vec2& point, double r,
                                                 bool sameSide) const {
    const BattleMeterScope meter(BattleMeter::TARGET_SCAN);
    return collect(source, point, r, [&](const BattleObject* object) {
        return onSide(object, source, sameSide) && !object->isNeverTarget() && !object->isBurrowed() &&
               !object->isNotRebuiltCastle();
    });
}

// The source is recognised by its object id. The exclusions for kinds, burrowing and castles that
// the other queries apply are not used here, so a flying object of any kind can be returned.
std::vector<BattleObject*> MapMgr::getFlyingObjectInArea(const BattleObject* source, const engine::Vec2& point,
                                                         double r) const {
    const BattleMeterScope meter(BattleMeter::TARGET_SCAN);
    return collect(source, point, r, [&](const BattleObject* object) {
        return object->side == source->side && object->objectId != source->objectId &&
               object->layer == BattleObject::LAYER_AIR;
    });
}

// The layer is created fully opaque and then lowered to kShadowOpacity. The direction has no
// effect on the result, and null is returned when the layer cannot be made, so callers check
// before adding it.
engine::LayerColor* createShadow(const engine::Vec2&, const engine::Size& size) {
    engine::LayerColor* shadow = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), size.width, size.height);
    if (shadow) shadow->setOpacity(kShadowOpacity);
    return shadow;
}

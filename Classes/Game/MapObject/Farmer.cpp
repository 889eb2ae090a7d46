/*
 * Moves one farmer through a cycle of walking to a building, working beside it and choosing the
 * next. getRandomHouse() makes the choice and `trips` decides when it becomes the town hall;
 * updateCellBuilding() stores the choice in `stop`, from which randomCell() gives the cell to walk
 * to. loop() runs the cycle and has CityMgr remove the farmer after its last rest. During an
 * attack the buildings come from the battle's objects, otherwise from the city.
 */
#include "Game/MapObject/Farmer.h"

#include "Engine/Utility/CityFootprint.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleObject.h"
#include "Game/City/CityMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/MapObject/CityWalkerFigure.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/MapObject/TownHallObject.h"

#include <vector>

namespace {

constexpr const char* kPicture = "GOA_1";
constexpr const char* kShadow = "small_shadow_troop.png";

bool visitedDuringAttack(const BattleObject* o) {
    return o->kind == BattleObject::KIND_BUILDING || o->kind == BattleObject::KIND_DEFENCE ||
           o->kind == BattleObject::KIND_RESOURCE;
}

std::optional<StopBuilding> stopOfBattleObject(const BattleObject* o) {
    const auto* footprint = dynamic_cast<const CityFootprint*>(o);
    if (!footprint) return std::nullopt;
    return city_walker::stopOf(o->typeCode, footprint->getCityColumn(), footprint->getCityRow(),
                               footprint->getCityWidth(), footprint->getCityHeight());
}

bool inAttack() { return GameDataMgr::gameState == GameState::kAttack; }

} // namespace

Farmer::Farmer() : CityTroop(kStartIdleTicks) { speed = kSpeed; }

Farmer* Farmer::create(int id) {
    Farmer* farmer = create();
    if (!farmer) return nullptr;
    farmer->walkerId = id;
    farmer->type = kPicture;
    // Fills `stop` before the figure is placed, so randomCell() already answers for the hall.
    // Without a hall the farmer is still made.
    farmer->updateCellBuilding(farmer->getTowHall(), 0);
    farmer->placeFigure(kPicture, kShadow);
    return farmer;
}

std::optional<StopBuilding> Farmer::getTowHall() const {
    if (inAttack()) {
        for (const BattleObject* o : BattleData::currentObjects())
            if (o->typeCode == WalkerStop::kTownHall) return stopOfBattleObject(o);
        return std::nullopt;
    }
    GameDataMgr* data = GameDataMgr::getCurInstance();
    const TownHallObject* hall = data ? data->getTownHall() : nullptr;
    if (!hall) return std::nullopt;
    return city_walker::stopOf(hall->type, hall->posX, hall->posY, hall->width, hall->height);
}

// Outside an attack, calls with `trips` at 0 to 3 give random buildings; the fifth finds 4, gives
// the hall and leaves 5, which loop() takes as done. During an attack nothing is counted here.
std::optional<StopBuilding> Farmer::getRandomHouse() {
    if (inAttack()) {
        if (trips > kTripsBeforeHome) return getTowHall();
        std::vector<const BattleObject*> buildings;
        for (const BattleObject* o : BattleData::currentObjects())
            if (visitedDuringAttack(o)) buildings.push_back(o);
        if (buildings.empty()) return std::nullopt;
        return stopOfBattleObject(
            buildings[static_cast<size_t>(Utility::randomBetween(0, static_cast<int>(buildings.size())))]);
    }
    if (trips++ >= kTripsBeforeHome) return getTowHall();
    return city_walker::randomBuilding();
}

void Farmer::updateCellBuilding(const std::optional<StopBuilding>& building, int mode) {
    if (!building) return;
    stop.take(*building, mode);
    homeX = stop.homeX;
    homeY = stop.homeY;
    homeMode = mode;
    // autoRunAway() calls back with mode 0, so this goes one level deep only.
    if (mode == 1) autoRunAway();
}

void Farmer::randomHouseStart() {
    const std::optional<StopBuilding> building = getRandomHouse();
    if (!building) return;
    updateCellBuilding(building, 0);
    if (BattleMap* map = fineMap()) {
        const engine::Vec2 cell = randomCell();
        city_walker::standOn(mover, map->isoToCell(static_cast<int>(cell.x), static_cast<int>(cell.y)));
    }
    autoRunAway();
}

void Farmer::autoRunAway() {
    const std::optional<StopBuilding> building = getRandomHouse();
    if (!building) return;
    updateCellBuilding(building, 0);
    const engine::Vec2 cell = randomCell();
    stop.homeMode = homeMode = 0;
    // If no walk starts, the action stays as it was, and a working farmer tries again after its
    // next rest.
    if (!city_walker::walkTo(mover, static_cast<int>(cell.x), static_cast<int>(cell.y), speed, kPathMode)) return;
    setAction(Avatar::RUN, mover.direction);
}

void Farmer::loop() {
    if (fresh) {
        if (isAnimating && avatar) avatar->loop();
        // Speed and trips are set before autoRunAway(), which uses both: 70 becomes 210, and 5
        // trips make getRandomHouse() choose the hall in either state.
        speed *= kFreshSpeedFactor;
        trips = kTripsDone;
        idleTicks = kFreshIdleTicks;
        autoRunAway();
        fresh = false;
        return;
    }
    stepFigure();
    if (!mover.moving && currentAction != kWorking) setAction(kWorking, stop.facingFrom(mover.getCurCel()));
    if (currentAction != kWorking) return;
    // Compares the value before the decrement: from 3, the third working tick goes on.
    const int was = idleTicks--;
    if (was > 1) return;
    if (trips < kTripsDone) {
        idleTicks = kRestTicks;
        autoRunAway();
        return;
    }
    // The controller may hold the last reference: the farmer lives to the end of its tick.
    engine::RefPtr<Farmer> keep(this);
    CityMgr::getInstance()->removeFarmer(walkerId);
}

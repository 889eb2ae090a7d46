/*
 * Holds a battle's objects in a list sorted by id and runs, finds, removes, sums and frees them.
 * addObj hands out ids and keeps the order that the binary search in getIndexObject rests on. A
 * removed object moves to a second list, which clearAllObj frees together with the live objects,
 * markers, pictures, tombstones and dying avatars. Drawing depth is a separate pass over the
 * objects that have an avatar, and it leaves the id order alone.
 */
#include "Game/Battle/BattleData.h"

#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/BattleObjects/TroopObject.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

// The three formats are filled by position, so a field added or moved here needs the same change
// in the formatText calls of addObj and showCheckSum.
constexpr const char* kAddObjLine = "add obj: id = %s objId = %d hp = %d x = %d y = %d atLoop = %d\n";
constexpr const char* kAddBulletLine = "add bullet obj: id = %s objId = %d x = %d y = %d atLoop = %d\n";
constexpr const char* kCheckSumLine = "check sum curLoop numObj,hp,dx,dy,ext: %d,%d,%d,%d,%d,%s\n";
constexpr const char* kWall = "WAL_1";
// The direction a trap's picture shows when everything stands still.
constexpr int kTrapFacing = 5;
// The game states whose battles write the diagnostic lines: a live battle and a replay.
constexpr int kLoggedStates[] = {GameState::kAttack, GameState::kReplay};

bool loggedState() {
    return std::find(std::begin(kLoggedStates), std::end(kLoggedStates), GameDataMgr::gameState) !=
           std::end(kLoggedStates);
}

// The line is made only when a storage folder takes it.
template <typename MakeLine> void appendLog(const char* file, MakeLine&& makeLine) {
    Utility::writeMadeToFile(file, makeLine, true);
}

int clampToInt(long long value) {
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

int currentTick() {
    BattleMgr* mgr = BattleMgr::getCurInstance();
    return mgr ? mgr->getTick() : 0;
}

// What the drawing order sorts on: the avatar's height on the map, else the object's own.
float heightOf(const BattleObject* object) {
    if (object->avatar) return object->avatar->getPositionY();
    return static_cast<float>(object->moving.y);
}

// Each object in the list must have an avatar, which getArrObj sees to. A shadow hanging outside
// the avatar gets the same depth here; one inside is left to its parent.
void setDepths(const std::vector<BattleObject*>& list) {
    const BattleMap* map = BattleMap::current();
    for (BattleObject* object : list) {
        Avatar* avatar = object->avatar;
        const float y = avatar->getPositionY();
        // Without a map the depth falls as the height grows: y 250 gives -2.5.
        const float depth = map ? map->depthOf(y) : -y / 100.f;
        avatar->setVertexZ(depth);
        engine::Node* shadow = avatar->getShadow();
        if (shadow && shadow->getParent() != avatar) shadow->setVertexZ(depth);
    }
}

// The list is emptied before any node is touched, so code reached from a removal sees no
// half-released entries. The reference held here keeps each node alive through removeFromParent,
// so release has to come last.
void releaseAll(std::vector<engine::Node*>& nodes) {
    std::vector<engine::Node*> taken;
    taken.swap(nodes);
    for (engine::Node* node : taken) {
        node->removeFromParent();
        node->release();
    }
}

} // namespace

BattleData::~BattleData() { clearAllObj(); }

void BattleData::addObj(BattleObject* object) {
    if (!object) return;
    // A negative id means none was given yet, so the search is made only for objects that carry
    // one. Comparing the pointer tells the same object from another with an equal id.
    if (object->objectId >= 0 && getObject(object->objectId) == object) {
        engine::log("BattleData: object %d is in the list already", object->objectId);
        return;
    }
    // One that comes back after leaving (a pooled projectile) is held, and freed, once.
    const auto removed = std::find(objectsToDelete.begin(), objectsToDelete.end(), object);
    if (removed != objectsToDelete.end()) objectsToDelete.erase(removed);
    // With nextId at 5, a new object becomes 5. One arriving with id 9 keeps it and moves nextId
    // to 10.
    if (object->objectId < 0) object->objectId = nextId++;
    // An id given before keeps later ones from repeating it.
    else if (object->objectId >= nextId)
        nextId = object->objectId + 1;
    // nextId has already moved on here, so the first object, with id 0, gets kZOrderBase + 1.
    // Later additions never get a lower order than earlier ones until the battle is cleared.
    if (object->avatar) object->avatar->setZOrder(nextId + kZOrderBase);

    const int x = clampToInt(object->moving.x * MapMgr::scale);
    const int y = clampToInt(object->moving.y * MapMgr::scale);
    const char* code = object->typeCode.c_str();
    // Projectiles are logged in every game state, other objects only in those of kLoggedStates.
    if (object->kind == BattleObject::KIND_BULLET)
        appendLog(kLogFile,
                  [&] { return engine::formatText(kAddBulletLine, code, object->objectId, x, y, currentTick()); });
    else if (loggedState())
        appendLog(kLogFile, [&] {
            return engine::formatText(kAddObjLine, code, object->objectId, object->stats.hitPoints, x, y,
                                      currentTick());
        });

    // The binary search needs the list sorted by id: an id given out of order goes to its place.
    auto at = objects.end();
    if (!objects.empty() && objects.back()->objectId >= object->objectId) {
        engine::log("BattleData: object %d added after object %d", object->objectId, objects.back()->objectId);
        // With ids 1, 4 and 7 in the list, 5 goes in before the 7. An equal id would land behind
        // the one already there.
        at = std::upper_bound(objects.begin(), objects.end(), object->objectId,
                              [](int id, const BattleObject* o) { return id < o->objectId; });
    }
    objects.insert(at, object);
}

void BattleData::loop() {
    // The length is read on every step and the index always moves on: what is added runs in this
    // tick, and what moves into a removed object's slot waits for the next.
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->loop();
    // Runs after the objects, so an avatar added to this list by an object's loop is stepped in
    // the same tick.
    for (size_t i = 0; i < dyingAvatars.size(); ++i) dyingAvatars[i]->loop();
}

// Searches a closed interval and needs ascending ids. An empty list starts with high at -1, so the
// loop is skipped and the answer is -1. In the ids 2, 5, 8, 11 a search for 8 looks at index 1,
// then at index 2.
int BattleData::getIndexObject(int id, const std::vector<BattleObject*>& list) {
    int low = 0;
    int high = static_cast<int>(list.size()) - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const int found = list[static_cast<size_t>(middle)]->objectId;
        if (found == id) return middle;
        if (found < id)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

BattleObject* BattleData::getObject(int id) const {
    const int i = getIndexObject(id);
    return i < 0 ? nullptr : objects[static_cast<size_t>(i)];
}

const std::vector<BattleObject*>& BattleData::currentObjects() {
    // Gives the returned reference something lasting to point at when no battle is running.
    static const std::vector<BattleObject*> none;
    const BattleData* data = current();
    return data ? data->objects : none;
}

BattleData* BattleData::current() {
    BattleMgr* mgr = BattleMgr::getCurInstance();
    return mgr ? mgr->getBattleData() : nullptr;
}

// The first match in id order wins. getCurCel gives -1 for a position off the map, so asking for
// cell -1 finds such an object rather than nothing.
BattleObject* BattleData::getObjectCell(int cell) const {
    for (BattleObject* object : objects)
        if (object->moving.getCurCel() == cell) return object;
    return nullptr;
}

// False for attacker accepts any side other than SIDE_ATTACKER. Among several matches the lowest
// id is returned.
BattleObject* BattleData::getObjectType(const std::string& code, bool attacker) const {
    for (BattleObject* object : objects)
        if (object->typeCode == code && (object->side == BattleObject::SIDE_ATTACKER) == attacker) return object;
    return nullptr;
}

void BattleData::removeObjById(int id) {
    const int i = getIndexObject(id);
    if (i < 0) return;
    // Projectiles and units may still hold it in this tick: it is freed with the battle.
    objectsToDelete.push_back(objects[static_cast<size_t>(i)]);
    // Erasing shifts the later objects down without reordering them, so the binary search keeps
    // working.
    objects.erase(objects.begin() + i);
}

void BattleData::removeObj(BattleObject* object) {
    if (!object) return;
    // destroy runs while the object can still be found by its id. removeObjById alone does not
    // call it, and clearAllObj only frees what was removed, so a caller using that method directly
    // has to see to destroy itself.
    object->destroy();
    removeObjById(object->objectId);
}

void BattleData::addItemBuffAtk(const std::string& code) {
    for (BattleObject* object : objects) {
        auto* unit = dynamic_cast<TroopObject*>(object);
        // The cast gives null for anything that is not a troop, so buildings, traps and
        // projectiles drop out here, as do dead units and those of other sides.
        if (unit && unit->side == BattleObject::SIDE_ATTACKER && unit->state != BattleObject::STATE_DEAD)
            unit->addItemBuffAtk(code);
    }
}

void BattleData::setActionAllTroop() {
    // Only the pictures: the objects' states are the outcome's and stay as they are.
    for (BattleObject* object : objects) {
        if (!object->avatar) continue;
        const int facing = object->kind == BattleObject::KIND_TRAP ? kTrapFacing : object->direction;
        object->avatar->setAction(Avatar::IDLE, facing, Avatar::kForever, 0);
    }
}

// The result is a new list of borrowed pointers in id order. Objects without an avatar are left
// out because setDepths uses the avatar unchecked.
std::vector<BattleObject*> BattleData::getArrObj(bool includeWalls) const {
    std::vector<BattleObject*> list;
    for (BattleObject* object : objects) {
        if (!object->avatar) continue;
        if (!includeWalls && object->typeCode == kWall) continue;
        list.push_back(object);
    }
    return list;
}

void BattleData::renderObj(bool includeWalls) { setDepths(getArrObj(includeWalls)); }

void BattleData::preRenderObj() {
    // A copy: the list itself stays in id order for the search and the loop.
    std::vector<BattleObject*> order = getArrObj(true);
    quicksort(order, 0, static_cast<int>(order.size()) - 1);
    setDepths(order);

    MapMgr* maps = MapMgr::getCurInstance();
    CityMap* city = maps ? maps->getCityMap() : nullptr;
    // Works from the last queued building to the first. Without a city map nothing is marked, and
    // the queue is emptied all the same.
    for (size_t i = pendingRenders.size(); i-- > 0;) {
        BuildingObject* building = pendingRenders[i];
        if (!city || building->state == BattleObject::STATE_DEAD) continue;
        // Counted once: the range map adds up every marking of the same footprint.
        if (city->getIsoBuildingObj(building->getCityColumn(), building->getCityRow()) == building) continue;
        maps->updateBatteMapLogic(building, building->objectId);
    }
    pendingRenders.clear();
}

// Sorts in place by falling height, with both bounds inclusive. Heights 10, 30, 20 take 30 as
// pivot, become 30, 10, 20 after one swap, and the right part then sorts to 30, 20, 10. Objects of
// equal height may change places.
void BattleData::quicksort(std::vector<BattleObject*>& list, int from, int to) {
    from = std::max(from, 0);
    // An empty list arrives with to at -1 and returns on the next line, before any element is
    // read.
    to = std::min(to, static_cast<int>(list.size()) - 1);
    if (from >= to) return;
    // The pivot is kept as a value because the swaps may move its object. The strict comparisons
    // below stop at an equal height, which keeps both indexes inside the range.
    const float pivot = heightOf(list[static_cast<size_t>(from + (to - from) / 2)]);
    int i = from;
    int j = to;
    while (i <= j) {
        while (heightOf(list[static_cast<size_t>(i)]) > pivot) ++i;
        while (heightOf(list[static_cast<size_t>(j)]) < pivot) --j;
        if (i <= j) {
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
            ++i;
            --j;
        }
    }
    if (from < j) quicksort(list, from, j);
    if (i < to) quicksort(list, i, to);
}

// Projectiles are left out of every total. The kinds passed in lose only their hit points: they
// still count as objects and add their positions.
BattleData::Sums BattleData::sums(const std::vector<int>& kindsWithoutHitPoints) const {
    Sums total;
    for (const BattleObject* object : objects) {
        if (object->kind == BattleObject::KIND_BULLET) continue;
        ++total.count;
        if (std::find(kindsWithoutHitPoints.begin(), kindsWithoutHitPoints.end(), object->kind) ==
            kindsWithoutHitPoints.end())
            total.hitPoints += object->stats.hitPoints;
        total.sumX += object->moving.x;
        total.sumY += object->moving.y;
    }
    return total;
}

void BattleData::showCheckSum() {
    if (!loggedState() || objects.empty()) return;
    appendLog(kCheckSumFile, [this] {
        // Positions are summed unscaled and converted once at the end, so fractions add up: two
        // objects at x 10.6 and scale 1 give 21.
        const Sums total = sums({BattleObject::KIND_OBSTACLE, BattleObject::KIND_TRAP});
        return engine::formatText(kCheckSumLine, currentTick(), total.count, clampToInt(total.hitPoints),
                                  clampToInt(total.sumX * MapMgr::scale), clampToInt(total.sumY * MapMgr::scale), "");
    });
}

void BattleData::clearAllObj() {
    nextId = 0;
    // Taken out first: whatever a destroy reaches finds the list empty.
    std::vector<BattleObject*> live;
    live.swap(objects);
    // Live objects are destroyed and then freed, while those in the second list are only freed, as
    // removeObj has destroyed them before moving them there.
    for (BattleObject* object : live) {
        object->destroy();
        object->freeObject();
    }
    std::vector<BattleObject*> removed;
    removed.swap(objectsToDelete);
    for (BattleObject* object : removed) object->freeObject();
    // These pointers are borrowed from objects that may just have been freed, so they are dropped
    // without being used.
    pendingRenders.clear();
    releaseAll(markers);
    releaseAll(pictures);
    std::vector<Tombstone> stones;
    stones.swap(tombstones);
    for (const Tombstone& stone : stones) {
        stone.node->removeFromParent();
        stone.node->release();
    }
    std::vector<Avatar*> dying;
    dying.swap(dyingAvatars);
    for (Avatar* avatar : dying) {
        // The held reference is given up last, since both calls before it still work on the
        // avatar.
        avatar->destroy();
        avatar->removeFromParent();
        avatar->release();
    }
    if (BattleMap* map = BattleMap::current()) {
        // The map's batches stay (it keeps them for later battles); only their pictures go.
        map->resetBatchNodeTroop();
        const std::vector<engine::SpriteBatchNode*>& batches = map->getBatchNodes();
        // A copy, because removeChild changes the map's own child list during the walk.
        const std::vector<engine::Node*> children = map->getChildren();
        for (engine::Node* child : children)
            if (std::find(batches.begin(), batches.end(), child) == batches.end()) map->removeChild(child, true);
    }
}

void BattleData::addObjToDel(BattleObject* object) {
    if (!object) return;
    // Looks by pointer through both lists, so it works for an object that never got an id.
    const bool held = std::find(objects.begin(), objects.end(), object) != objects.end() ||
                      std::find(objectsToDelete.begin(), objectsToDelete.end(), object) != objectsToDelete.end();
    // Freed once only: the list frees what it holds itself.
    if (held) {
        engine::log("BattleData: object %d is held already", object->objectId);
        return;
    }
    objectsToDelete.push_back(object);
}

void BattleData::addPendingRender(BuildingObject* building) {
    // Only borrowed: the next preRenderObj uses the pointer and forgets it.
    if (building) pendingRenders.push_back(building);
}

void BattleData::addMarker(engine::Node* marker) {
    if (!marker) return;
    // Nothing is retained here, yet clearAllObj releases the node, so the caller hands over one
    // reference. Pictures, dying avatars and tombstones follow the same rule, and adding a node
    // twice would release it twice.
    markers.push_back(marker);
}

void BattleData::addPicture(engine::Node* picture) {
    if (!picture) return;
    pictures.push_back(picture);
}

void BattleData::addDyingAvatar(Avatar* avatar) {
    if (!avatar) return;
    dyingAvatars.push_back(avatar);
}

void BattleData::addTombstone(engine::Node* stone, float x, float y) {
    if (!stone) return;
    // The position is stored beside the node, so hasTombstoneAt compares with the values given
    // here even if the node is moved later.
    tombstones.push_back(Tombstone{stone, x, y});
}

// The comparison is exact, so only the very coordinates passed to addTombstone match: a stone at x
// 10 is not found at 10.01.
bool BattleData::hasTombstoneAt(float x, float y) const {
    for (const Tombstone& stone : tombstones)
        if (stone.x == x && stone.y == y) return true;
    return false;
}

#pragma once
// The list of every object in the current battle, in the order they were added (so by id). It
// runs them once per tick in that order, finds them by id, cell, code and side, keeps their
// drawing order and writes the battle's diagnostic lines.
//
// An object that leaves the list is not freed at once: projectiles and units may still hold it
// for this tick. It waits in the to-delete list until clearAllObj.
#include <string>
#include <vector>

namespace engine {
class Node;
}
class Avatar;
class BattleObject;
class BuildingObject;

class BattleData {
public:
    // The avatar's z order is the next id plus this.
    static constexpr int kZOrderBase = 10000;
    static constexpr const char* kLogFile = "logBattle.txt";
    static constexpr const char* kCheckSumFile = "checksum.txt";

    BattleData() = default;
    BattleData(const BattleData&) = delete;
    BattleData& operator=(const BattleData&) = delete;
    virtual ~BattleData();

    // Gives the next id to an object without one and appends it; the list takes the object's
    // reference.
    virtual void addObj(BattleObject* object);
    // Every object's loop, first to last, the length read again on every step: an object added
    // during the tick runs in it; the one moved into a removed object's place waits. Then the
    // dying avatars step.
    virtual void loop();

    // Binary search by id on a list sorted by id; -1 when absent.
    static int getIndexObject(int id, const std::vector<BattleObject*>& list);
    int getIndexObject(int id) const { return getIndexObject(id, objects); }
    BattleObject* getObject(int id) const;
    BattleObject* getObjectCell(int cell) const;
    // The first object of that code on the attacker's side (attacker true) or not.
    BattleObject* getObjectType(const std::string& code, bool attacker) const;
    // Out of the list (order kept) and into the to-delete list.
    void removeObjById(int id);
    // destroy() first, then removeObjById.
    void removeObj(BattleObject* object);
    void addItemBuffAtk(const std::string& code);
    // Every object with an avatar stands still.
    void setActionAllTroop();
    // The objects that have an avatar, walls ("WAL_1") only when asked for.
    std::vector<BattleObject*> getArrObj(bool includeWalls) const;
    // Drawing order: each avatar's depth from its y position.
    virtual void renderObj(bool includeWalls);
    // Sorts a copy by y (the list itself stays in id order), then puts the pending buildings on
    // the map.
    virtual void preRenderObj();
    // By the avatar's y position, highest first: Hoare partition, middle pivot.
    static void quicksort(std::vector<BattleObject*>& list, int from, int to);
    // What the check sums add up over the list, projectiles left out.
    struct Sums {
        int count = 0;
        long long hitPoints = 0; // of every kind but the ones left out
        double sumX = 0;
        double sumY = 0;
    };
    Sums sums(const std::vector<int>& kindsWithoutHitPoints) const;
    // One "checksum.txt" line per tick (game states 1 and 4, a non-empty list).
    virtual void showCheckSum();

    // Frees every object (those in the list and those removed from it) and the map's pictures;
    // ids start again from 0.
    virtual void clearAllObj();
    void addObjToDel(BattleObject* object);

    void addPendingRender(BuildingObject* building);
    // A drop marker put on the battle map; the list takes over one reference.
    void addMarker(engine::Node* marker);
    // A building's plate or rubble on the battle map, taken off it with the battle; the list
    // takes over one reference.
    void addPicture(engine::Node* picture);
    // An avatar still playing its death frames after its object left; the list takes over one
    // reference.
    void addDyingAvatar(Avatar* avatar);
    // A fallen unit's tombstone on the battle map at its point (map pixels); the list takes over
    // one reference. One point holds one tombstone.
    struct Tombstone {
        engine::Node* node = nullptr;
        float x = 0;
        float y = 0;
    };
    void addTombstone(engine::Node* stone, float x, float y);
    bool hasTombstoneAt(float x, float y) const;
    const std::vector<Tombstone>& getTombstones() const { return tombstones; }

    const std::vector<BattleObject*>& getObjects() const { return objects; }
    // The current battle's list; empty when there is none.
    static const std::vector<BattleObject*>& currentObjects();
    // The current battle's data, or null.
    static BattleData* current();
    const std::vector<BattleObject*>& getObjectsToDelete() const { return objectsToDelete; }
    int getNextId() const { return nextId; }
    const std::vector<Avatar*>& getDyingAvatars() const { return dyingAvatars; }
    const std::vector<BuildingObject*>& getPendingRenders() const { return pendingRenders; }

protected:
    int nextId = 0;
    std::vector<BattleObject*> objects;          // one reference each
    std::vector<BuildingObject*> pendingRenders; // not owned
    std::vector<engine::Node*> markers;          // one reference each
    std::vector<engine::Node*> pictures;         // one reference each
    std::vector<Avatar*> dyingAvatars;           // one reference each
    std::vector<BattleObject*> objectsToDelete;  // one reference each
    std::vector<Tombstone> tombstones;           // one reference each
};

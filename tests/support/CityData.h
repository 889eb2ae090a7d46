#pragma once
// The player state's city for a test: its building list, grave stones and capacities set the way
// the city reply sets them.
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/MapObject/ArmyCampObject.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/RIPStoneObject.h"
#include "Game/MapObject/StorageObject.h"
#include "engine/files/UserDefault.h"

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// The configuration documents a test gives (by name without "json/", e.g. "Storage.json"),
// stored as the server's copies, then loaded; the others come from the resource pack.
inline void useConfig(const std::vector<std::pair<const char*, const char*>>& documents) {
    for (const auto& d : documents) engine::UserDefault::getInstance()->setStringForKey(d.first, d.second);
    JsonMgr::getInstance()->init();
}

// A map object of that kind, filed by the city (which takes the reference over).
template <class T> T* addObject(int id, const std::string& code, int state = 2, int level = 1) {
    auto* o = new T();
    o->id = id;
    o->type = code;
    o->state = state;
    o->level = level;
    GameDataMgr::getInstance()->addToList(o);
    return o;
}

// A map object of that kind filed by the city with a footprint of w x h cells from (x, y); it is
// not shown on the map.
template <class T = MapObject> T* placeFootprint(int id, const std::string& code, int x, int y, int w = 3, int h = 3) {
    T* o = addObject<T>(id, code);
    o->posX = x;
    o->posY = y;
    o->width = w;
    o->height = h;
    return o;
}

// A map object of that kind filed by the city and shown on its map at cell (x, y), with its
// record loaded; a tap opens no bar.
template <class T> T* placeObject(int id, const std::string& code, int x, int y, int state = 2, int level = 1) {
    T* o = addObject<T>(id, code, state, level);
    o->posX = x;
    o->posY = y;
    o->canShowInfo = false;
    o->loadConfigData();
    o->loadAvatar();
    o->addToCity();
    return o;
}

// The building list becomes these objects (each hands one reference over); the rest of the
// player state stays.
inline void setCity(const std::vector<MapObject*>& objects) {
    GameDataMgr* data = GameDataMgr::getInstance();
    const std::vector<MapObject*> old = data->getBuildingList();
    for (MapObject* o : old) data->removeBuilding(o);
    for (MapObject* o : objects) data->addToList(o);
}

inline void setGraveStones(const std::vector<RIPStoneObject*>& stones) {
    GameDataMgr* data = GameDataMgr::getInstance();
    data->removeAllRIPStone();
    for (RIPStoneObject* s : stones) data->addToRIPList(s);
}

// Capacities as storages give them: the town hall's 1000 of gold and elixir (so at least 1000)
// plus a storage each for the rest. The storages leave the city again; the capacities stay
// until the next updateMaxCapacity.
inline void giveCapacities(int gold, int elixir, int darkElixir) {
    GameDataMgr* data = GameDataMgr::getInstance();
    const struct {
        const char* code;
        int extra;
    } parts[] = {{"STO_1", gold - 1000}, {"STO_2", elixir - 1000}, {"STO_3", darkElixir}};
    std::vector<StorageObject*> added;
    for (const auto& p : parts) {
        if (p.extra <= 0) continue;
        auto* s = new StorageObject();
        s->id = -1 - static_cast<int>(added.size());
        s->type = p.code;
        s->capacity = p.extra;
        data->addToList(s);
        added.push_back(s);
    }
    data->updateMaxCapacity();
    for (StorageObject* s : added) data->removeBuilding(s);
}

// Housing as camps and troops give it: one standing army camp of that capacity joins the city,
// and the army is `used` troops of "ARM_1", configured to take one space each.
inline void giveHousing(int capacity, int used) {
    useConfig({{"TroopBase.json", R"({"ARM_1": {"housingSpace": 1}})"}});
    GameDataMgr* data = GameDataMgr::getInstance();
    auto* camp = new ArmyCampObject();
    camp->id = -10;
    camp->type = "AMC_1";
    camp->armyCamp.capacity = capacity;
    data->addToList(camp);
    data->setTroopList({TroopStruct("ARM_1", used, 1)});
}

// Room for uranium as a hero altar gives it; the altar leaves the city again, the capacity stays
// until the next updateMaxCapacity.
inline void giveUraniumRoom(int uranium) {
    GameDataMgr* data = GameDataMgr::getInstance();
    auto* altar = new KQBarrack();
    altar->id = -20;
    altar->type = "KQB_1";
    altar->state = MapObject::kStateNormal;
    altar->capacity = uranium;
    data->addToList(altar);
    data->updateMaxCapacity();
    data->removeBuilding(altar);
}

} // namespace testing_support

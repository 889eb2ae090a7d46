/*
 * Turns a type code into a map object: the prefix is cut from the code, a table lookup picks the
 * class, and the object starts with one reference. newOfCode stops there and leaves that reference
 * to its caller, while createBuilding moves it into a RefPtr, fills in the fields and loads
 * configuration and pictures.
 */
#include "Game/Shop/BuildingFactory.h"

#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/ArmyCampObject.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/MapObject/DefenseObject.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/LaboratoryObject.h"
#include "Game/MapObject/ResourcesObject.h"
#include "Game/MapObject/Rose.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "Game/MapObject/StorageObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/MapObject/Wall.h"

#include <cstdint>

namespace building_factory {

namespace {

using Make = MapObject* (*)();
// Gives the constructors one common function type, so they can sit in a constexpr table; T needs a
// default constructor and must derive from MapObject.
template <class T> MapObject* make() { return new T(); }

struct Kind {
    const char* prefix;
    Make make;
};
// One row per entry of kPrefixes, in its order.
constexpr Kind kKinds[] = {
    {"TOW", make<TownHallObject>},
    {"RES", make<ResourcesObject>},
    {"STO", make<StorageObject>},
    {"BDH", make<BuilderHutObject>},
    {"AMC", make<ArmyCampObject>},
    {"BAR", make<BarrackObject>},
    {"KQB", make<KQBarrack>},
    {"LAB", make<LaboratoryObject>},
    {"SPF", make<SpellFactoryObject>},
    {"DEF", make<DefenseObject>},
    {"WAL", make<Wall>},
    {"TRA", make<TrapObject>},
    {"CLC", make<ClanCastleObject>},
    {"DEC", make<DecorationObject>},
    {"ROS", make<Rose>},
};
// Compares the lengths only: a new prefix needs a row in both lists, and keeping order and
// spelling alike is up to whoever edits them.
static_assert(sizeof(kKinds) / sizeof(kKinds[0]) == sizeof(kPrefixes) / sizeof(kPrefixes[0]),
              "one class per listed prefix");

MapObject* makeOfPrefix(const std::string& prefix) {
    for (const Kind& kind : kKinds)
        if (prefix == kind.prefix) return kind.make();
    return new MapObject();
}

} // namespace

MapObject* newOfCode(const std::string& code) { return makeOfPrefix(Utility::getObjectType(code)); }

engine::RefPtr<MapObject> createBuilding(const std::string& code, int level) {
    MapObject* made = newOfCode(code);
    // The holder takes the one reference `new` gave.
    engine::RefPtr<MapObject> object(made);
    // The count goes from 1 to 2 with the holder and back to 1 here; releasing before the holder
    // exists would destroy the object.
    made->release();
    object->state = MapObject::kStateNotPlaced;
    object->type = code;
    // The level is kept in one byte.
    object->level = static_cast<int>(static_cast<int8_t>(level));
    object->loadConfigData();
    // Reads the counter without advancing it: with lastObjectId at 41, two calls in a row both
    // give id 42.
    object->id = GameDataMgr::getInstance()->myInfo.lastObjectId + 1;
    object->loadAvatar();
    return object;
}

} // namespace building_factory

#pragma once
// New map objects by type code: the shop's, the war base's restore and the items placed on the
// map all make theirs here. The class comes from the code's prefix (the part before "_"); any
// prefix not listed makes a plain MapObject.
#include "engine/base/Ref.h"

#include <string>

class MapObject;

namespace building_factory {

// The prefixes with a class of their own, in the order the factory tries them.
constexpr const char* kPrefixes[] = {"TOW", "RES", "STO", "BDH", "AMC", "BAR", "KQB", "LAB",
                                     "SPF", "DEF", "WAL", "TRA", "CLC", "DEC", "ROS"};

// A new object of that code and level, not placed (state 255), its level's configuration loaded
// and its pictures made, with the id the next built object will take (the profile's counter + 1:
// the counter moves only when the object is built). The holder is its only owner.
engine::RefPtr<MapObject> createBuilding(const std::string& code, int level);

// A bare object of the class the code's prefix names (any other prefix: a plain MapObject), with
// nothing loaded; the caller owns the one reference.
MapObject* newOfCode(const std::string& code);

} // namespace building_factory

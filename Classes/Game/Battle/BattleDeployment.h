#pragma once
// What a deployment makes and where a tap deploys: the tables of the unit, spell and instant
// classes by code, the kinds of a recorded deployment and how each is made again, and the
// battle cell a tap on the map lands on. The battle manager keeps the rest of a deployment (the
// checks, the army, the record); its operations of the same names forward here.
#include "engine/base/Types.h"

#include <string>

class BattleData;
class BattleMap;
class BattleMgr;
class BattleObject;
class CityMap;

class BattleDeployment {
public:
    // A recorded hero ability: this prefix, then the hero's code.
    static constexpr const char* kSkillPrefix = "S_";
    static constexpr const char* kClanDrop = "Clan";
    static constexpr const char* kOlympusDrop = "Olympus";
    static constexpr const char* kSpellPrefix = "SPE";

    // A new object of the code's class, not yet in the battle: the troops, heroes and gods; the
    // spells dropped on a cell; the ones that act at once over the whole field. Null for a code
    // without a class there (said once per code).
    static BattleObject* makeTroop(const std::string& code);
    static BattleObject* makeSpell(const std::string& code);
    static BattleObject* makeInstant(const std::string& code);
    // Whether the code has an instant class (a god spell, the sword).
    static bool actsAtCentre(const std::string& code);

    // The recorded deployment made again through the battle's operations, by the kind of its
    // code (see BattleMgr::redeploy).
    static void redeploy(BattleMgr& battle, const std::string& code, int cell, int level);

    // Where a tap lands, in battle cell coordinates.
    struct TapCell {
        enum Result {
            PLACED,
            NO_DROP,  // a unit on a cell it may not be dropped on (x, y: the cell drawn)
            OFF_GRID, // a spell off the city grid
        };
        Result result = PLACED;
        int x = 0;
        int y = 0;
    };
    // A unit falls on a random cell of the tapped city cell, or on the edge of the obstacle or
    // building of `objects` standing there; a spell falls under the finger. Draws from the
    // display generator in a fixed order: the sub-cell's x, then y, then the edge's.
    static TapCell placeTap(const CityMap& city, const BattleMap& grid, const BattleData* objects,
                            const engine::Vec2& point, bool spell);
};

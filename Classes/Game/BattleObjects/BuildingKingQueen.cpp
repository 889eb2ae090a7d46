#include "Game/BattleObjects/BuildingKingQueen.h"

#include "Game/Battle/BaseInfo.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Map/MapMgr.h"

#include <vector>

namespace {

// Which entry of the defender's hero list an altar reads, and the hero it lets out (empty: the
// third hero's code of the battle description).
struct Altar {
    const char* code;
    size_t entry;
    const char* hero;
};
constexpr Altar kAltars[] = {{"KQB_1", 0, "ARM_11"}, {"KQB_2", 1, "ARM_12"}, {"KQB_3", 2, ""}};

} // namespace

void BuildingKingQueen::setInfo(const std::string& code, int lvl) {
    range = BaseInfo::rangeToPixels(kRangeCells);
    stats.typeCode = code;
    stats.level = lvl;
    heroPresent = false;
    BattleMgr* battle = BattleMgr::getInstance();
    const BattleDescription& description = battle->getDescription();
    for (const Altar& altar : kAltars) {
        if (code != altar.code) continue;
        const std::vector<int>& heroes = battle->defenderHeroes;
        const int value = altar.entry < heroes.size() ? heroes[altar.entry] : 0;
        if (value <= 0) return;
        heroPresent = true;
        const bool third = altar.hero[0] == '\0';
        battle->dropKingQueenFromBuilding(getCurrentCell(), third ? description.thirdHeroType : altar.hero,
                                          third ? value : lvl);
        return;
    }
}

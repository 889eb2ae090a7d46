#pragma once
// The clan levels of "json/WorldMap.json": "config"."maxLevelClan" and the "clan" array, whose
// element i describes level i + 1 (its price and time from level i, its god level, islands and
// uranium capacity). Read once on first use; a missing file or member reads as 0.
#include "Engine/Utility/ManagerInstance.h"

#include <vector>

struct ClanLevelRow {
    int requireUranium = 0;
    int upgradeTime = 0;
    int maxCapacity = 0;
    int holyLevel = 0;
    int maxIslandOwner = 0;
};

class ClanLevels : public ManagerInstance<ClanLevels> {
public:
    static constexpr const char* kFile = "json/WorldMap.json";
    virtual ~ClanLevels() = default;

    int maxLevel() const { return topLevel; }
    // Element i of "clan"; an index outside it reads as a row of zeros.
    const ClanLevelRow& row(int index) const;
    // Level `level`'s own figures (element level - 1) and the way up from it (element level).
    // A level from a server may be any number: below 1 it has no row (and no overflow).
    const ClanLevelRow& ofLevel(int level) const { return level < 1 ? row(-1) : row(level - 1); }
    const ClanLevelRow& upFrom(int level) const { return row(level); }
    int rowCount() const { return static_cast<int>(rows.size()); }
    // The table as a text would give it (tests and a server copy).
    void readText(const char* json);

protected:
    friend class ManagerInstance<ClanLevels>;
    ClanLevels();
    int topLevel = 0;
    std::vector<ClanLevelRow> rows;
};

#pragma once
// Reply 15003: one member's city on the clan-war map.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Battle/BattleDescription.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

struct WarCityBuilding {
    std::string type;
    int level = 0;
    int x = 0;
    int y = 0;
    int id = 0;

    bool operator==(const WarCityBuilding& o) const {
        return type == o.type && level == o.level && x == o.x && y == o.y && id == o.id;
    }
};

// The jewels set in one decoration: (type, level) pairs.
struct WarCityDecoration {
    int id = 0;
    std::vector<std::pair<int, int>> jewels;
};

class CmdReceiveClanWarCityInfo : public CPacket {
public:
    CmdReceiveClanWarCityInfo(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short or a
    // count lies; the lists are then left empty.
    bool readData();
    bool isComplete() const { return complete; }

    // The bonuses in their order on the wire.
    enum Bonus { DefenceDamage, DefenceHitPoints, TroopDamage, TroopHitPoints, BonusCount };

    std::string firstText; // not used
    int userId = 0;
    std::string clanName;
    int clanAvatar = 0;
    int value = 0; // not used
    std::vector<WarCityBuilding> buildings;
    std::array<double, BonusCount> bonuses{};
    std::vector<WarCityDecoration> decorations;
    std::vector<DefenceMode> defenceModes;

private:
    bool complete = false;
};

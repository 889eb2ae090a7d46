/*
 * Decodes a member's city in one pass: owner and clan, buildings, bonuses, decorations with their
 * jewels, then defence modes. The lists have no markers between them, so each count must be right
 * for the next part to be found. The warCity handler passes the object to ClanWarMgr even when the
 * server refused the city.
 */
#include "Game/Network/ClanWar/CmdReceiveClanWarCityInfo.h"

#include "Game/Network/ReplyReading.h"

namespace {

using reply_reading::countFits;
using reply_reading::kStringMin;

constexpr int kBuildingMin = kStringMin + 3 + 4;
// The id and the jewel count; a decoration without jewels still takes these 8 bytes.
constexpr int kDecorationMin = 4 + 4;
constexpr int kJewelMin = 2;
constexpr int kModeMin = 4 + 1;

} // namespace

bool CmdReceiveClanWarCityInfo::readData() {
    // Only the lists are emptied; the texts, numbers and bonuses keep whatever was read.
    auto clear = [this] {
        buildings.clear();
        decorations.clear();
        defenceModes.clear();
    };
    return reply_reading::readHeaderAndBody(*this, "CmdReceiveClanWarCityInfo", complete, clear, [this] {
        firstText = getString();
        userId = getInt();
        clanName = getString();
        clanAvatar = getByte();
        value = getInt();
        int n = getInt();
        if (hasOverrun() || !countFits(*this, n, kBuildingMin)) return false;
        buildings.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n && !hasOverrun(); ++i) {
            WarCityBuilding b;
            b.type = getString();
            b.level = getByte();
            b.x = getByte();
            b.y = getByte();
            b.id = getInt();
            buildings.push_back(b);
        }
        // No count precedes the bonuses: the array's size, BonusCount, decides that four doubles
        // are read.
        for (double& bonus : bonuses) bonus = getDoubleA();
        n = getInt();
        if (hasOverrun() || !countFits(*this, n, kDecorationMin)) return false;
        for (int i = 0; i < n; ++i) {
            WarCityDecoration d;
            d.id = getInt();
            const int k = getInt();
            if (hasOverrun() || !countFits(*this, k, kJewelMin)) return false;
            for (int j = 0; j < k; ++j) {
                // The type is read in its own statement because C++ does not fix the order in
                // which arguments are evaluated; two getByte calls in one call could swap type and
                // level.
                const int type = getByte();
                d.jewels.emplace_back(type, getByte());
            }
            decorations.push_back(std::move(d));
        }
        n = getInt();
        if (hasOverrun() || !countFits(*this, n, kModeMin)) return false;
        defenceModes.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            DefenceMode m;
            m.buildingId = getInt();
            m.mode = getByte();
            defenceModes.push_back(m);
        }
        return true;
    });
}

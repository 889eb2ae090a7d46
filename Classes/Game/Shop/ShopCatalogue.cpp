/*
 * Holds the shop's tables and works out from them what a tab lists, what a pack or shield gives
 * and how a building row looks. The functions keep no state; the caller passes in the time,
 * storage and town-hall figures, except that remainingOf asks Utility for each code's current
 * count.
 */
#include "Game/Shop/ShopCatalogue.h"

#include "Engine/Utility/CStringUtils.h"

#include <algorithm>

namespace shop_catalogue {

namespace {

// Positions matter here: rows are addressed by index, the themes must start at entry 6, and the
// packs stand in threes (10, 50, 100) with gold and elixir first, because countOf shortens the
// list from its end.
const std::vector<std::string> kCodes[kTabCount] = {
    {"RES_1", "RES_2", "STO_1", "STO_2", "RES_3", "STO_3", "BDH_1"},
    {"AMC_1", "BAR_1", "LAB_1", "SPF_1", "KQB_1", "KQB_2", "KQB_3", "BAR_2"},
    {"WAL_1", "DEF_1", "DEF_2", "DEF_3", "DEF_5", "DEF_4", "DEF_11", "DEF_8", "DEF_7", "DEF_9", "TRA_1", "TRA_2",
     "TRA_3", "TRA_4", "TRA_5", "TRA_6"},
    {"SHEILD_1", "SHEILD_2", "SHEILD_3"},
    {"DEC_1", "DEC_2", "DEC_3", "DEC_4", "DEC_5", "DEC_6", "MAP_0", "MAP_1"},
    {"gold_10", "gold_50", "gold_100", "elixir_10", "elixir_50", "elixir_100", "darkElixir_10", "darkElixir_50",
     "darkElixir_100", "uranium_100"},
};

constexpr int kPackPercents[] = {10, 50, 100};
constexpr long long kDay = 86400;

const ShieldOffer kShieldOffers[kShieldCount] = {
    {100, kDay, 1, "5"},
    {150, 2 * kDay, 2, "10"},
    {250, 7 * kDay, 7, "35"},
};

} // namespace

const std::vector<std::string>& codesOf(int tab) {
    static const std::vector<std::string> none;
    return tab >= 0 && tab < kTabCount ? kCodes[tab] : none;
}

int countOf(int tab, bool buyTheme, bool hasDarkElixirStorage) {
    switch (tab) {
    case kDecorations: return buyTheme ? kDecorationsWithThemes : kDecorationsWithoutThemes;
    case kBuyResources: return hasDarkElixirStorage ? kBuyResourcesWithDark : kBuyResourcesWithoutDark;
    default: return static_cast<int>(codesOf(tab).size());
    }
}

// Adding 3 before the second modulo keeps the index in range for a negative row too: -1 gives 2,
// row 4 gives 1 and so 50 percent.
int packPercentOf(int row) { return kPackPercents[((row % 3) + 3) % 3]; }

Pack packOf(long long capacity, long long current, int percent) {
    const long long room = capacity - current;
    Pack pack;
    // With capacity 1000 and 700 held the room is 300: 50 percent is 500 and does not fit, 100
    // percent is exactly 300 and does. A full storage gives 0, which is not usable.
    pack.amount = percent == 100 ? room : percent * capacity / 100;
    pack.usable = pack.amount > 0 && room >= pack.amount;
    pack.amount = std::max(0LL, pack.amount);
    return pack;
}

const ShieldOffer& shieldOffer(int index) { return kShieldOffers[index >= 0 && index < kShieldCount ? index : 0]; }

ShieldTimes shieldAfterPurchase(int index, long long end, long long now) {
    const ShieldOffer& offer = shieldOffer(index);
    // Both times count from the later of now and the running end. For shield 0 with two days still
    // running, the new end is three days from now and the next purchase seven.
    const long long from = std::max(now, end);
    return {from + offer.duration, from + kShieldWaitFactor * offer.duration};
}

RowState buildingRow(const BuildInfoStruct& info, int townHallLevel, int highestTownHallLevel) {
    RowState row;
    row.listed = info.townHallLevelRequired <= highestTownHallLevel;
    // Widening the first cost makes the whole sum long long, so four large int costs cannot
    // overflow.
    row.price = static_cast<long long>(info.gold) + info.elixir + info.darkElixir + info.coin;
    row.free = row.price < 1;
    const std::pair<const char*, int> costs[] = {
        {"gold", info.gold}, {"elixir", info.elixir}, {"darkElixir", info.darkElixir}, {"coin", info.coin}};
    for (const auto& [currency, cost] : costs)
        if (cost >= 1) row.currency = currency;
    // The level is tested first, so a row that is both too high and at its maximum reads as
    // Locked.
    if (townHallLevel < info.townHallLevelRequired)
        row.look = RowLook::Locked;
    else if (info.count >= info.maxCount)
        row.look = RowLook::Full;
    return row;
}

int remainingOf(int tab) {
    if (tab != kResources && tab != kArmy && tab != kDefence) return 0;
    int remaining = 0;
    for (const std::string& code : codesOf(tab)) {
        const BuildInfoStruct info = Utility::getInfoToBuild(code, 1);
        if (info.count < info.maxCount) ++remaining;
    }
    return remaining;
}

int remainingOfAll() { return remainingOf(kArmy) + remainingOf(kDefence) + remainingOf(kResources); }

bool isRepeated(const std::string& code) { return code == "WAL_1" || CStringUtils::startsWith(code, "TRA"); }

} // namespace shop_catalogue

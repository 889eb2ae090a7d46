#pragma once
// What the shop sells and how its rows read: the tabs' code lists and how many each shows, the
// resource packs, the shields with their waits, and a building row's state. Plain figures: the
// shop window shows them, its tests read them.
#include "Engine/Utility/Utility.h"

#include <string>
#include <vector>

namespace shop_catalogue {

// The tabs, in the order of the shop's one code table.
enum Tab { kResources = 0, kArmy, kDefence, kShields, kDecorations, kBuyResources, kTabCount };

// Every code of a tab, in the shop's order.
const std::vector<std::string>& codesOf(int tab);
// How many of them the tab lists when it opens: decorations with the two themes only while
// "buyTheme" is on (asked at each opening, so switching it back on brings them back), the packs of
// dark elixir and the uranium only with a dark-elixir storage. The resource tab keeps its own seven
// codes whatever "buyUranium" says: more would list the army's first codes there too.
int countOf(int tab, bool buyTheme, bool hasDarkElixirStorage);
constexpr int kDecorationsWithThemes = 8;
constexpr int kDecorationsWithoutThemes = 6;
constexpr int kBuyResourcesWithDark = 10;
constexpr int kBuyResourcesWithoutDark = 6;
// The themes follow the six decorations: entry 6 + n is theme n.
constexpr int kFirstThemeEntry = 6;

// ---- resource packs ---------------------------------------------------------------------------
// Row i of the buy-resources tab sells this percentage of the storage.
int packPercentOf(int row);
// A pack of `percent` of a storage of `capacity` holding `current`: the room left for 100, else
// that share of the capacity; usable when it is above 0 and fits in the room left. The amount
// shown is never below 0.
struct Pack {
    long long amount = 0;
    bool usable = false;
};
Pack packOf(long long capacity, long long current, int percent);

// ---- shields ----------------------------------------------------------------------------------
struct ShieldOffer {
    int price = 0;          // G
    long long duration = 0; // seconds
    int days = 0;
    const char* waitDays = ""; // the wait before the same shield again, as its row shows it
};
// Shield 0, 1 or 2; any other index is sold as shield 0.
const ShieldOffer& shieldOffer(int index);
constexpr int kShieldCount = 3;
constexpr int kShieldWaitFactor = 5;
// After buying shield `index` at `now` while the shield ends at `end`: the new end and when that
// shield may be bought again. A running shield is extended.
struct ShieldTimes {
    long long end = 0;
    long long nextPurchase = 0;
};
ShieldTimes shieldAfterPurchase(int index, long long end, long long now);

// ---- a building or decoration row -----------------------------------------------------------
// Locked: the town hall is below the requirement (greyed, no time, the requirement shown, still
// priced and counted). Full: as many as allowed (greyed). Enabled otherwise.
enum class RowLook { Locked, Full, Enabled };
struct RowState {
    // False for a requirement above every town-hall level of the configuration: the entry is
    // left out and the next ones close up.
    bool listed = true;
    RowLook look = RowLook::Enabled;
    long long price = 0; // the four costs together
    bool free = false;   // shown as "FREE"
    // The currency the price is coloured by: the last of gold, elixir, dark elixir and G that
    // costs at least 1, gold when none does.
    std::string currency = "gold";
};
RowState buildingRow(const BuildInfoStruct& info, int townHallLevel, int highestTownHallLevel);

// The entries of a building tab the player may still build more of (count below maximum), over
// the tab's count: the tab's badge; the three building tabs' badges add up to the shop button's.
int remainingOf(int tab);
int remainingOfAll();

// A code bought from the shop that is offered again when one is finished: walls and traps.
bool isRepeated(const std::string& code);

} // namespace shop_catalogue

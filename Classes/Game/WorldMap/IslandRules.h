#pragma once
// The island rules that need no screen: an island's state from its record, the uranium it has
// made, the player's share of a harvest, the mirrored pictures and the tap rectangles.
#include "Game/WorldMap/DataIsland.h"

#include <array>

namespace island_rules {

enum State : int {
    kHome = -1,
    kFree = 0,
    kMine = 2,          // producing uranium
    kClanMate = 3,      // a clan-mate's, held by its owner
    kMineTaken = 4,     // the player's, held by another player
    kClanMateTaken = 5, // a clan-mate's, held by another player
};

int checkState(const DataIsland& island, int myUserId);
// States 2 and 4 are islands of the player.
inline bool isOwn(int state) { return state == kMine || state == kMineTaken; }

// Seconds after its time before an island starts to make uranium.
constexpr long long kGraceSeconds = 5;
// Uranium an island holds `seconds` after its time: (seconds - grace) x production per hour,
// capped at the capacity, truncated.
int uraniumMade(long long seconds, int productionPerHour, int capacity);
// Half of what the island made since its time with no grace, as the help mark shows it.
int halfMadeForHelp(long long seconds, int productionPerHour, int capacity);
// The player's part of `stored`: stored x share / 100, cut to the free room of the store.
int harvestShare(int stored, int sharePercent, long long freeRoom);

// The 3rd, 6th, ... island of one picture type is drawn mirrored (count starts at 1).
inline bool mirroredAt(int countOfType) { return countOfType > 0 && countOfType % 3 == 0; }

constexpr int kPictureTypes = 12;
struct TapSize {
    int width;
    int height;
};
constexpr std::array<TapSize, kPictureTypes> ISLAND_RECT = {{{300, 195},
                                                             {196, 160},
                                                             {168, 164},
                                                             {152, 164},
                                                             {103, 113},
                                                             {112, 85},
                                                             {108, 94},
                                                             {98, 86},
                                                             {98, 74},
                                                             {77, 80},
                                                             {61, 64},
                                                             {40, 35}}};
// Whether a point of the world layer hits an island centred at (x, y) of that picture type at the
// map's scale; a type outside the table is never hit.
bool hits(const DataIsland& island, double pointX, double pointY, double mapScale);

// The scale flag of the island attacks: 1 on a map scale above 0.6, else 2.
inline int scaleFlag(double mapScale) { return mapScale > 0.6 ? 1 : 2; }

} // namespace island_rules

/*
 * Works out values for one island without keeping any state between calls: its state for a given
 * player, its production, a harvest's cut and whether a point touches it. Both production
 * functions go through the same capped calculation. They differ in the grace period and the
 * halving.
 */
#include "Game/WorldMap/IslandRules.h"

#include <algorithm>

namespace island_rules {

int checkState(const DataIsland& island, int myUserId) {
    if (island.islandId == 0) return kHome;
    // A free island is settled before holder and owner are compared, so its holder id plays no
    // part.
    if (island.ownerId == 0) return kFree;
    const bool held = island.holderId == island.ownerId;
    if (island.ownerId == myUserId) return held ? kMine : kMineTaken;
    return held ? kClanMate : kClanMateTaken;
}

namespace {
int madeOver(long long seconds, int productionPerHour, int capacity) {
    if (seconds <= 0 || productionPerHour <= 0) return 0;
    const double made = static_cast<double>(seconds) * productionPerHour / 3600.0;
    // The cap is applied while the value is still a double, so a very long time can't overflow the
    // cast to int.
    return static_cast<int>(std::min(made, static_cast<double>(std::max(capacity, 0))));
}
} // namespace

int uraniumMade(long long seconds, int productionPerHour, int capacity) {
    if (seconds <= kGraceSeconds) return 0;
    return madeOver(seconds - kGraceSeconds, productionPerHour, capacity);
}

int halfMadeForHelp(long long seconds, int productionPerHour, int capacity) {
    return static_cast<int>(madeOver(seconds, productionPerHour, capacity) * 0.5);
}

int harvestShare(int stored, int sharePercent, long long freeRoom) {
    if (stored <= 0 || sharePercent <= 0) return 0;
    // Widened before the multiplication to avoid int overflow; 255 stored at 30 percent gives 76.
    long long share = static_cast<long long>(stored) * sharePercent / 100;
    share = std::min(share, std::max<long long>(freeRoom, 0));
    return static_cast<int>(share);
}

bool hits(const DataIsland& island, double pointX, double pointY, double mapScale) {
    if (island.pictureType < 0 || island.pictureType >= kPictureTypes) return false;
    const TapSize& size = ISLAND_RECT[static_cast<size_t>(island.pictureType)];
    const double left = island.x - (size.width / 2) * mapScale;
    const double bottom = island.y - (size.height / 2) * mapScale;
    return pointX >= left && pointX <= left + size.width * mapScale && pointY >= bottom &&
           pointY <= bottom + size.height * mapScale;
}

} // namespace island_rules

#pragma once
// The world map's configuration: "json/WorldMap.json" (production, help and chest prices, the
// clan levels' islands, the devotion gifts and the chest gifts), the places of "json/IslandMap.json"
// and the water and cloud points of "json/Water.json" and "json/NewCloud.json". A missing file or
// member reads as 0 or empty.
#include <string>
#include <vector>

struct WorldMapPlace {
    int x = 0;
    int y = 0;
    int type = 0; // picture type 0 to 11; 100 and more mark cloud places
};

struct WorldMapClanLevel {
    int numIsland = 0;
    int maxIslandOwner = 0;
    int costChangeHoly = 0;
};

struct WorldMapGift {
    int id = 0;
    int level = 0;
    int number = 0;
};

class WorldMapConfig {
public:
    static constexpr const char* kFile = "json/WorldMap.json";
    static constexpr const char* kPlacesFile = "json/IslandMap.json";
    static constexpr const char* kWaterFile = "json/Water.json";
    static constexpr const char* kCloudFile = "json/NewCloud.json";

    // Reads the four packaged files.
    void load();

    int production = 0;
    int capacity = 0;
    int maxHelp = 0;
    std::vector<int> moneyHelp;
    std::vector<int> moneyOpen;
    std::vector<WorldMapClanLevel> clan;
    std::vector<std::vector<WorldMapGift>> bonus;
    std::vector<WorldMapGift> gift;
    std::vector<WorldMapPlace> places;
    std::vector<WorldMapPlace> water;
    std::vector<WorldMapPlace> clouds;

    // Level `level`'s row ("clan"[level - 1]); zeros outside the table.
    const WorldMapClanLevel& ofLevel(int level) const;
    // The help price after `used` helps; -1 when no price is configured for it.
    int helpPrice(int used) const { return priceAt(moneyHelp, used); }
    int chestPrice(int opened) const { return priceAt(moneyOpen, opened); }
    // The chest gift at a server's index, or false when the index is outside "gift".
    bool chestGift(int index, WorldMapGift& out) const;

private:
    static int priceAt(const std::vector<int>& prices, int index) {
        return index >= 0 && index < static_cast<int>(prices.size()) ? prices[static_cast<size_t>(index)] : -1;
    }
};

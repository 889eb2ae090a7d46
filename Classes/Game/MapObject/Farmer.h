#pragma once
// A farmer walking the city: from building to building (during an attack, among the defender's),
// then to the town hall, where it leaves.
#include "Game/MapObject/CityTroop.h"
#include "Game/MapObject/WalkerStop.h"

#include <optional>

class Farmer : public CityTroop {
public:
    static Farmer* create() { return engine::create<Farmer>(); }
    // A farmer of that walker id standing beside the town hall; null when it cannot be made.
    static Farmer* create(int id);
    Farmer();
    std::string typeName() const override { return "Farmer"; }

    engine::Vec2 randomCell() override { return stop.randomCell(); }
    void loop() override;
    // Goes to the next building; stays where it is when there is none.
    void autoRunAway() override;

    // The town hall: the defender's in an attack, else the player's; none without one.
    std::optional<StopBuilding> getTowHall() const;
    // The next building to go to, counting the trip outside an attack; none when there is none.
    std::optional<StopBuilding> getRandomHouse();
    // The building becomes home; mode 1 walks there at once. Nothing without a building.
    void updateCellBuilding(const std::optional<StopBuilding>& building, int mode);
    // Stands beside a random building, then walks on.
    void randomHouseStart();

    static constexpr int kStartIdleTicks = 100;
    static constexpr int kRestTicks = 240;
    static constexpr int kSpeed = 70;
    static constexpr int kPathMode = 2;
    static constexpr int kTripsBeforeHome = 4;
    static constexpr int kTripsDone = 5;
    static constexpr int kFreshIdleTicks = 3;
    static constexpr int kFreshSpeedFactor = 3;
    static constexpr int kWorking = 2;

    WalkerStop stop;
    int trips = 0;
    // A fresh farmer hurries home on its first tick.
    bool fresh = false;
};

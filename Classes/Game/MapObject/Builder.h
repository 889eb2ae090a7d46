#pragma once
// A builder: walks from its hut to the object it works on, hammers along that object's two side
// edges, and walks home when the job is over.
#include "Game/MapObject/CityTroop.h"

class MapObject;

class Builder : public CityTroop {
public:
    static Builder* create() { return engine::create<Builder>(); }
    // The builder of hut `index` (in the player's builder list) at work on `target`, standing
    // on a random spot of it; null without a target.
    static Builder* create(int index, MapObject* target);
    std::string typeName() const override { return "Builder"; }

    // A spot on the left or right edge of the work area, at any row.
    engine::Vec2 randomCell() override;
    void loop() override;

    // Goes and works on another object.
    void updateBuilding(MapObject* target);
    // Goes home to its hut, and is removed there; false when the hut is gone.
    bool returnBuildingHurt();
    // The work area's corner becomes city cell (x, y); mode 1 walks there at once.
    void updateCellBuilding(int x, int y, int mode);
    // Hammering (action 2) at its spot.
    bool isHammering() const { return currentAction == kHammer; }

    static constexpr int kHammer = 2;

    int areaWidth = 0;
    int areaHeight = 0;
    int workCell = 0;
    int builderIndex = -1;
    int targetId = -1;
    bool isReturning = false;

private:
    void takeArea(const MapObject& target);
};

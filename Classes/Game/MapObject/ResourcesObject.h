#pragma once
#include "Game/MapObject/MapObject.h"

class ResourcesObject : public MapObject {
public:
    std::string typeName() const override { return "ResourcesObject"; }
    void loadConfigData() override;
    // A tap collects when there is something to take; true when it did (not yet here).
    virtual bool collectByTouch() { return false; }
    // Applies a collection: the amount taken and the new production start.
    virtual void collected(int amount, int time) {
        lastCollected = amount;
        startTime = time;
    }
    // The full-storage icon over the producer.
    virtual void showIconHarvest(bool full) { fullIconShown = full; }
    int lastCollected = 0;
    bool fullIconShown = false;
};

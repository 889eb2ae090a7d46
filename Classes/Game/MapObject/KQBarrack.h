#pragma once
#include "Game/MapObject/MapObject.h"

class KQBarrack : public MapObject {
public:
    std::string typeName() const override { return "KQBarrack"; }
    // The hit points now: the stored ones plus what regenerated since they were stored, at most
    // the maximum.
    virtual float getCurHitPoition() const;
    void loadConfigData() override;
    // The god altar's first information button.
    virtual void infoBuilding2(engine::Ref*, unsigned) {}

    float health = 0.0f;            // stored hit points
    long long lastHealthChange = 0; // when they were stored (synchronised clock)
    bool heroFlag = false;
    int maxHitPoints = 0;
    float regenRate = 0.0f; // hit points per second
    bool awake = true;
    int costUranium = 0; // uranium part of the upgrade cost
    int capacity = 0;    // uranium it stores ("maxCapUranium" of its level)
};

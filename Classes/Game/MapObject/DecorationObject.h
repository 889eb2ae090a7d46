#pragma once
#include "Game/MapObject/MapObject.h"

class DecorationObject : public MapObject {
public:
    std::string typeName() const override { return "DecorationObject"; }
    void loadConfigData() override;
    virtual void doUpgrade() { ++level; }
    // Not placed: no; no effect duration: always; else while the effect runs.
    virtual bool isActive() const;
    // The add-jewel button's action.
    virtual void addJewel(engine::Ref*, unsigned) {}
    int resetPrice = 0;           // premium price of a refresh
    long long effectDuration = 0; // seconds; 0 for a lasting effect
    // The server's answer to its upgrade: a level more when granted, the job time either way.
    void onUpgradeAnswer(bool upgraded, int time) {
        if (upgraded) doUpgrade();
        updateStartTime(time);
    }

    static constexpr int kJewelSlots = 9;
    struct Jewel {
        int type = 0;
        int level = 0;
    };
    int valueA = 0;
    int valueB = 0;
    Jewel jewels[kJewelSlots];
};

#pragma once
#include "Game/MapObject/MapObject.h"

class DecorationObject : public MapObject {
public:
    std::string typeName() const override { return "DecorationObject"; }
    virtual void doUpgrade() { ++level; }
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

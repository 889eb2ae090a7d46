#pragma once
// A builder hut: holds one builder, and records what that builder works on and until when. Huts
// are bought for G at a price that rises with the huts owned, and stand at once.
#include "Game/Data/DataBuilderHutStruct.h"
#include "Game/MapObject/MapObject.h"

class BuilderHutObject : public MapObject {
public:
    std::string typeName() const override { return "BuilderHutObject"; }
    void loadConfigData() override;
    void effectSelect(bool showLabels) override;
    void upgrade() override;
    using MapObject::upgrade;

    // The record that prices the next hut when `owned` huts stand.
    static int priceRecordFor(int owned);
    // From this many huts on the price stops rising past the record of that count.
    static constexpr int kLastRisingCount = 4;

    int workTargetId = 0;         // 0 while the builder is free
    std::string workTargetType;   // type code of that object
    long long busyUntil = 0;      // second at which the builder's job ends
    DataBuilderHutStruct hut;     // the record of the hut's level
    DataBuilderHutStruct nextHut; // the record whose "coin" is the price of the next hut
    DataBuilderHutStruct firstHut;
};

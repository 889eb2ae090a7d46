#pragma once
#include "Game/MapObject/MapObject.h"
#include "Game/Data/TroopStruct.h"

#include <vector>

class ClanCastleObject : public MapObject {
public:
    std::string typeName() const override { return "ClanCastleObject"; }
    void loadConfigData() override;
    // A request waits: at most this many seconds have passed since the last one.
    static constexpr long long kRequestWait = 1200;
    virtual bool isRequesting() const;

    long long lastRequestTime = 0;
    std::vector<TroopStruct> troops;
};

#pragma once
#include "Game/MapObject/MapObject.h"

class BuilderHutObject : public MapObject {
public:
    std::string typeName() const override { return "BuilderHutObject"; }
    void loadConfigData() override;

    int targetId = 0;
    std::string targetType;
    long long jobEndTime = 0;
};

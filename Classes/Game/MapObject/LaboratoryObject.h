#pragma once
#include "Game/MapObject/MapObject.h"

class LaboratoryObject : public MapObject {
public:
    std::string typeName() const override { return "LaboratoryObject"; }
    void loadConfigData() override;

    std::string researchType; // empty when nothing is researched
    int researchReductionItems = 0;
    int researchReductionSeconds = 0;
    bool researching = false;
};

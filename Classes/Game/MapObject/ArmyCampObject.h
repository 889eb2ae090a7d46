#pragma once
// An army camp: its level's capacity houses trained troops, its sign tells when the army is full
// and its camp fire burns by level.
#include "Game/Data/DataArmyCampStruct.h"
#include "Game/MapObject/MapObject.h"

class FramesEffect;
class StatusBuilding;

class ArmyCampObject : public MapObject {
public:
    // A new camp's id until the server or the shop gives its own.
    static constexpr int kNewCampId = 2;
    ArmyCampObject() { id = kNewCampId; }
    ~ArmyCampObject() override;
    std::string typeName() const override { return "ArmyCampObject"; }
    void loadConfigData() override;
    void addToCity() override;
    void setPosition(int x, int y) override;
    void destroy() override;
    void effectSelect(bool showLabels) override;
    void finishUpgrade(bool sendRequest) override;
    void addInfo() override;
    void addInfoUpgrade() override;
    // Shows or hides the "STATUS_FULL" sign.
    virtual void setStatusFull(bool full);

    // The camp fire of a level: its frames' folder, frame count and offset from the tile centre
    // (before the map scale).
    struct CampFire {
        const char* name;
        int frames;
        float x;
        float y;
    };
    static CampFire campFireFor(int level);
    // "<name> (<used>/<capacity>)".
    static std::string nameLabelText(const std::string& name, int used, int capacity);

    StatusBuilding* fullSign = nullptr; // one reference; made by addToCity
    DataArmyCampStruct armyCamp;        // the record of the current level
    DataArmyCampStruct nextArmyCamp;
    DataArmyCampStruct maxArmyCamp;
    FramesEffect* campFire = nullptr; // one reference beside the registry's

private:
    void dropCampFire();
    void startCampFire();
    void placeSign();
    bool full = false;
};

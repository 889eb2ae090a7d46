#pragma once

// The building information window. One per process.
class BuildingInfoGUI {
public:
    static BuildingInfoGUI* getInstance();
    // The instance if it has been made, else nullptr.
    static BuildingInfoGUI* getCurInstance();
    static void destroyInstance();
    virtual ~BuildingInfoGUI() = default;

protected:
    BuildingInfoGUI() = default;
};

#pragma once

// The troop-training window. One per process.
class TrainTroopGUI {
public:
    static TrainTroopGUI* getInstance();
    // The instance if it has been made, else nullptr.
    static TrainTroopGUI* getCurInstance();
    static void destroyInstance();
    virtual ~TrainTroopGUI() = default;

protected:
    TrainTroopGUI() = default;
};

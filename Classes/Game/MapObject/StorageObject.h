#pragma once
// A gold, elixir or dark-elixir storage. The player state spreads the stock over the storages
// (its share is `shownAmount`) and asks each one to redraw its fill level.
#include "Game/Data/DataStorageStruct.h"
#include "Game/MapObject/MapObject.h"

class StorageObject : public MapObject {
public:
    // Fill levels: the picture's stage by the share of the capacity held.
    static constexpr int kStageLow = 5;
    static constexpr int kStageMiddle = 6;
    static constexpr int kStageHigh = 7;
    static constexpr int kStageFull = 8;
    static constexpr double kLowPercent = 19;
    static constexpr double kMiddlePercent = 45;
    static constexpr double kHighPercent = 75;
    // The tutorial fills a new storage up to this below its capacity.
    static constexpr int kTutorialLeftRoom = 250;

    std::string typeName() const override { return "StorageObject"; }
    void loadConfigData() override;
    void finishUpgrade(bool sendRequest) override;
    void addInfo() override;
    void addInfoUpgrade() override;

    // Shows the fill level on the picture.
    using engine::Node::update;
    virtual void update();
    // The stage for `amount` of `capacity` (a storage without capacity shows itself empty).
    static int stageFor(int amount, int capacity);

    DataStorageStruct current;
    DataStorageStruct next;
    DataStorageStruct maxRecord;
    int capacity = 0;    // of its level
    int shownAmount = 0; // its share of the player's stock
    int fillStage = 0;   // the stage last shown; 0 before the first update
};

/*
 * Keeps a storage's capacity and picture in step with its level and its share of the stock.
 * loadConfigData sets the capacity, update turns shownAmount into a fill stage for the avatar, and
 * finishUpgrade passes a finished job on to the player's totals and the tutorial.
 */
#include "Game/MapObject/StorageObject.h"

#include "Game/Avatar/Avatar.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Data/StoredResources.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/Views/BuildingInfoView.h"

#include <string>

namespace {

// A code with no known resource falls back to the gold icon.
std::string capacityIcon(const std::string& code) {
    const StoredResource* k = storedResourceOfStorage(code);
    return std::string(k ? k->infoWord : "Gold") + "_Capacity_Icon";
}

} // namespace

void StorageObject::loadConfigData() {
    MapObject::loadConfigData();
    JsonMgr* json = JsonMgr::getInstance();
    current = json->getDataStorage(type, level);
    next = json->getDataStorage(type, getNextConfigLevel());
    maxRecord = json->getDataStorage(type, maxLevel);
    setCurrentRecord(current.width, current.height, current.hitpoints);
    capacity = current.capacity;
    setNextJob(next.buildTime, next.gold, next.elixir, next.darkElixir, 0, next.townHallLevelRequired);
    // A dark-elixir storage of no build time goes up without a builder.
    needBuilder = type != "STO_3" || duration != 0;
}

// Each limit belongs to the lower stage. Of a capacity of 10000, an amount of 2000 is 20 % and
// gives stage 6, 5000 gives 7 and 7600 gives 8. The early return avoids dividing by zero.
int StorageObject::stageFor(int amount, int capacity) {
    if (capacity <= 0) return kStageLow;
    const double percent = static_cast<double>(amount) / capacity * 100;
    if (percent <= kLowPercent) return kStageLow;
    if (percent <= kMiddlePercent) return kStageMiddle;
    if (percent <= kHighPercent) return kStageHigh;
    return kStageFull;
}

void StorageObject::update() {
    fillStage = stageFor(shownAmount, capacity);
    // The running action is kept and only its stage changes.
    if (avatar) avatar->setAction(avatar->getAction(), fillStage, Avatar::kForever, 0);
}

void StorageObject::finishUpgrade(bool sendRequest) {
    // Read before the base call ends the job, so that the first construction can be told from a
    // later upgrade.
    const int before = state;
    MapObject::finishUpgrade(sendRequest);
    GameDataMgr* data = GameDataMgr::getInstance();
    // Renewed before the tutorial's gift is added, so the totals already include this storage. A
    // capacity of 1500 then brings 1500 - 250 = 1250.
    data->updateMaxCapacity();
    const StoredResource* k = storedResourceOfStorage(type);
    TutorialMgr* tutorial = TutorialMgr::getInstance();
    // A storage smaller than the room kept gives nothing rather than taking from the stock.
    if (k && type != "STO_3" && level == 1 && tutorial->isDoing() && capacity > kTutorialLeftRoom)
        data->addMoney(k->resourceKey, capacity - kTutorialLeftRoom);
    if (type == "STO_3" && before == kStateBuilding) {
        data->notifyDarkElixirStorageBuilt();
        tutorial->run2();
    }
}

void StorageObject::addInfo() {
    MapObject::addInfo();
    BuildingInfoView::get().addInfoImage(capacityIcon(type), shownAmount, "/" + std::to_string(capacity));
}

void StorageObject::addInfoUpgrade() {
    addInfoUpgradeRow("Hitpoints_Icon", current.hitpoints, maxRecord.hitpoints, next.hitpoints);
    addInfoUpgradeRow(capacityIcon(type), current.capacity, maxRecord.capacity, next.capacity);
}

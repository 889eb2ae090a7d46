#include "Game/GUIs/City/CityGUITopCenter.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/ArmyCampObject.h"

bool CityGUITopCenter::init() {
    if (!CityGuiButtonPart::init()) return false;
    GameDataMgr::addListener(this);
    return true;
}

CityGUITopCenter::~CityGUITopCenter() { GameDataMgr::removeListener(this); }

void CityGUITopCenter::updateTotalTroop() {
    ++troopTotalUpdates;
    GameDataMgr* data = GameDataMgr::getInstance();
    const int capacity = data->getTotalTroopCapacity();
    // No housing yet (camps still being built) is not a full army.
    const bool full = capacity > 0 && data->getCurrentHousingSpace() >= capacity;
    for (ArmyCampObject* camp : data->getArmyCampList()) camp->setStatusFull(full);
}

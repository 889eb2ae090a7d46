#include "Game/GUIs/Train/TrainDialogGUI.h"

#include "Engine/GUI/ObjectWithTrainDialog.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/ArmyManagerObject.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "Game/Network/GALogSender.h"

#include <algorithm>

void TrainDialogGUI::sendData() {
    ++sent;
    if (GameDataMgr* data = GameDataMgr::getCurInstance())
        for (BarrackObject* barrack : data->getBarrackList()) barrack->sendAllData();
}

void TrainDialogGUI::setBuilding(ObjectWithTrainDialog* object) {
    building = object;
    buildingRef.reset(dynamic_cast<engine::Ref*>(object));
    if (dynamic_cast<BarrackObject*>(object))
        page = Page::Troops;
    else if (dynamic_cast<SpellFactoryObject*>(object))
        page = Page::Spells;
    else if (dynamic_cast<ArmyManagerObject*>(object))
        page = Page::Army;
    else
        page = Page::None;
}

void TrainDialogGUI::closeDialog() {
    if (shown) sendData();
    shown = false;
    setBuilding(nullptr);
}

bool TrainDialogGUI::payFinishNow(long long seconds) {
    // The price table takes an int of seconds.
    constexpr long long kLongestPricedTime = 0x7fffffff;
    const long long left = std::clamp<long long>(seconds, 0, kLongestPricedTime);
    const int price = Utility::getCostToBuyTime(static_cast<int>(left)).amount;
    if (CityMgr::getInstance()->useG(price) == 0) return false;
    GALogSender::getInstance()->sendDesignEvent("RESOURCE", "RESOURCE_G", "EVENT_RESOURCE_USE",
                                                "ACTION_BUY_QUICKFINISH", static_cast<float>(price), "AREA_TH_LEVEL_",
                                                0, 0, 0);
    return true;
}

#include "Game/GUIs/Train/TrainDialogGUI.h"

#include "Engine/GUI/ObjectWithTrainDialog.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/ArmyManagerObject.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/SpellFactoryObject.h"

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

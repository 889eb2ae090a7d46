#include "Game/MapObject/ArmyManagerObject.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Train/ArmyManagerGUI.h"
#include "Game/GUIs/Train/TrainDialogGUI.h"

engine::Node* ArmyManagerObject::getDialog() { return ArmyManagerGUI::getInstane(); }

void ArmyManagerObject::showTrainDialog() {
    CityMgr::getInstance()->showTrainTroop(this);
    TrainDialogGUI::getInstance()->updateTitle(localizedText("L_ARMY_MANAGER"));
}

#include "Game/GUIs/Train/TrainDialogGUI.h"

#include "Engine/GUI/ObjectWithTrainDialog.h"

void TrainDialogGUI::sendData() { ++sent; }

void TrainDialogGUI::setBuilding(ObjectWithTrainDialog* object) {
    building = object;
    buildingRef.reset(dynamic_cast<engine::Ref*>(object));
}

void TrainDialogGUI::closeDialog() {
    shown = false;
    setBuilding(nullptr);
}

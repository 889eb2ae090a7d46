/*
 * Opens the training dialog for the army manager, then sets the title last, so that it replaces
 * one set while opening.
 */
#include "Game/MapObject/ArmyManagerObject.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/City/CityMgr.h"
#include "Game/Views/TrainingView.h"

engine::Node* ArmyManagerObject::getDialog() { return TrainingView::get().armyPanel(); }

void ArmyManagerObject::showTrainDialog() {
    CityMgr::getInstance()->showTrainTroop(this);
    TrainingView::get().updateTrainWindowTitle(localizedText("L_ARMY_MANAGER"));
}

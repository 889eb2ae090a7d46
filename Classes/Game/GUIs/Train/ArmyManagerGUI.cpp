#include "Game/GUIs/Train/ArmyManagerGUI.h"

ArmyManagerGUI::ArmyManagerGUI() { init(); }

ArmyManagerGUI* ArmyManagerGUI::getInstane() { return getInstance(); }

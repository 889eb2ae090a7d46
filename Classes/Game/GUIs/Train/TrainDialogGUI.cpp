#include "Game/GUIs/Train/TrainDialogGUI.h"

void TrainDialogGUI::sendData() { ++sent; }

#include "Game/GUIs/Train/TrainDialogGUI.h"

namespace {
TrainDialogGUI* s_instance = nullptr;
}

TrainDialogGUI* TrainDialogGUI::getInstance() {
    if (!s_instance) s_instance = new TrainDialogGUI();
    return s_instance;
}

TrainDialogGUI* TrainDialogGUI::getCurInstance() { return s_instance; }

void TrainDialogGUI::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void TrainDialogGUI::sendData() { ++sent; }

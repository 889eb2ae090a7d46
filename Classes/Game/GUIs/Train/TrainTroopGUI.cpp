#include "Game/GUIs/Train/TrainTroopGUI.h"

namespace {
TrainTroopGUI* s_instance = nullptr;
}

TrainTroopGUI* TrainTroopGUI::getInstance() {
    if (!s_instance) s_instance = new TrainTroopGUI();
    return s_instance;
}

TrainTroopGUI* TrainTroopGUI::getCurInstance() { return s_instance; }

void TrainTroopGUI::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

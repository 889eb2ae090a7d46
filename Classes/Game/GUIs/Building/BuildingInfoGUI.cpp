#include "Game/GUIs/Building/BuildingInfoGUI.h"

namespace {
BuildingInfoGUI* s_instance = nullptr;
}

BuildingInfoGUI* BuildingInfoGUI::getInstance() {
    if (!s_instance) s_instance = new BuildingInfoGUI();
    return s_instance;
}

BuildingInfoGUI* BuildingInfoGUI::getCurInstance() { return s_instance; }

void BuildingInfoGUI::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

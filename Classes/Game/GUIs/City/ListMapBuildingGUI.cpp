#include "Game/GUIs/City/ListMapBuildingGUI.h"

#include "engine/base/InstanceRegistry.h"

int ListMapBuildingGUI::saves = 0;
ENGINE_RESETS_TO_START(ListMapBuildingGUI::saves);

void ListMapBuildingGUI::saveCurrentData() { ++saves; }

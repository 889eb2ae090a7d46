#include "Game/GUIs/City/ListMapBuildingGUI.h"

#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"

int ListMapBuildingGUI::saves = 0;
ENGINE_RESETS_TO_START(ListMapBuildingGUI::saves);

void ListMapBuildingGUI::saveCurrentData() { ++saves; }

int ListMapBuildingGUI::openings = 0;
bool ListMapBuildingGUI::openedForCity = false;
ENGINE_RESETS_TO_START(ListMapBuildingGUI::openings);
ENGINE_RESETS_TO_START(ListMapBuildingGUI::openedForCity);

void ListMapBuildingGUI::startWithCityMode(bool cityMode) {
    ++openings;
    openedForCity = cityMode;
    engine::log("saved layouts opened for %s", cityMode ? "the home city" : "the clan war");
}

#include "Game/GUIs/City/LayoutEditorScreen.h"

#include "Game/GUIs/City/SortBuildingGUI.h"

bool LayoutEditorScreen::isIgnore(const MapObject* object) const {
    return SortBuildingGUI::getInstance()->isIgnore(object);
}

void LayoutEditorScreen::putToQueue(const MapObject* object) { SortBuildingGUI::getInstance()->putToQueue(object); }

void LayoutEditorScreen::findNewBuilding(const std::string& code, int level, MapObject* lastWall) {
    SortBuildingGUI::getInstance()->findNewBuilding(code, level, lastWall);
}

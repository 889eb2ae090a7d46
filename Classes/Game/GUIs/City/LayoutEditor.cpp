/*
 * Forwards both calls to the single SortBuildingGUI, with no updateScrollView afterwards, unlike
 * LayoutEditorScreen.
 */
#include "Game/GUIs/City/LayoutEditor.h"

#include "Game/GUIs/City/SortBuildingGUI.h"

bool LayoutEditor::isIgnore(const MapObject* object) const { return SortBuildingGUI::getInstance()->isIgnore(object); }

void LayoutEditor::putToQueue(const MapObject* object) { SortBuildingGUI::getInstance()->putToQueue(object); }

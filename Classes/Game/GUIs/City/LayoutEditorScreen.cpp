/*
 * Turns the calls of LayoutEditorView into calls on the layout editor, the saved-layout list and
 * the right-hand city panel. Editing calls use getInstance, while the list and the city screens
 * are looked up with getCurInstance, so that closing or marking does nothing to a screen that
 * isn't there.
 */
#include "Game/GUIs/City/LayoutEditorScreen.h"

#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/City/ListMapBuildingGUI.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "Game/Views/CityHudView.h"

bool LayoutEditorScreen::isIgnore(const MapObject* object) const {
    return SortBuildingGUI::getInstance()->isIgnore(object);
}

// The map and the selected-object bar put one building back at a time: the tray shows it at once.
void LayoutEditorScreen::putToQueue(MapObject* object) {
    SortBuildingGUI* editor = SortBuildingGUI::getInstance();
    editor->putToQueue(object);
    // A negative slot means that no layout is being edited, so there is no tray to refresh.
    if (editor->getSlot() >= 0) editor->updateScrollView();
}

void LayoutEditorScreen::findNewBuilding(const std::string& code, int level, MapObject* lastWall) {
    SortBuildingGUI::getInstance()->findNewBuilding(code, level, lastWall);
}

bool LayoutEditorScreen::isInQueue(const MapObject* object) const { return SortBuildingGUI::isInQueue(object); }

void LayoutEditorScreen::startSortMode(int slot, const std::vector<int>& ids, const std::vector<GridPos>& points) {
    SortBuildingGUI::getInstance()->startSortMode(slot, ids, points);
}

void LayoutEditorScreen::finishSort() { SortBuildingGUI::getInstance()->finishSort(); }

void LayoutEditorScreen::doCancel() { SortBuildingGUI::getInstance()->doCancel(); }

void LayoutEditorScreen::closeLayoutList() {
    if (ListMapBuildingGUI* list = ListMapBuildingGUI::getCurInstance()) list->remove();
    // Runs even when no list was open, so the curtain is not left closed.
    CityHudView::get().openCurtain();
}

void LayoutEditorScreen::markNoLayouts(bool none) {
    const CityScreens* city = CityScreens::getCurInstance();
    CityGUIRight* panel = city ? city->getCityGUIRight() : nullptr;
    if (!panel) return;
    panel->setNewLayoutMark(none);
    // The notice is only raised here; passing false clears the mark and leaves the notice alone.
    if (none) panel->showNotify("buttonSetting");
}

void LayoutEditorScreen::takeThumbnail(int slot) { ListMapBuildingGUI::getCurrentMapImg(slot); }

void LayoutEditorScreen::saveModes(int slot) { SortBuildingGUI::saveAllMode(slot); }

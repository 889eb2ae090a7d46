#include "Game/GUIs/Event/ListGoatGUI.h"

#include "Game/Events/GoatEventMgr.h"

void ListGoatGUI::startDialog() {
    showing = true;
    updateTableView();
}

void ListGoatGUI::updateTableView() { shownGoats = static_cast<int>(GoatEventMgr::getInstance()->getGoats().size()); }

#include "Game/GUIs/Event/GoatInfo.h"

#include "Game/Events/GoatEventMgr.h"
#include "Game/MapObject/GoatCity.h"

void GoatInfo::startDialog(const GoatCity& goat) {
    goatId = goat.id;
    showing = true;
    refresh();
}

void GoatInfo::refresh() {
    const GoatCity* goat = GoatEventMgr::getInstance()->getGoat(goatId);
    if (!goat) {
        showing = false;
        return;
    }
    shownLevel = goat->level;
}

#include "Game/Events/OlympusMgr.h"

void OlympusObject::reset() {
    currentQuest = 1;
    totalStars = 0;
    for (Quest& q : quests) q = Quest{};
    quests[0].state = kPlayable;
    for (Gift& g : gifts) g.received = false;
    ++resetCount;
}

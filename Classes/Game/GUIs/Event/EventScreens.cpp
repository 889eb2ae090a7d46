#include "Game/GUIs/Event/EventScreens.h"

#include "Game/GUIs/Event/DailyQuestGUI.h"

void EventScreens::updateDailyQuest() {
    if (DailyQuestGUI* screen = DailyQuestGUI::getCurInstance())
        if (screen->isOpen()) screen->updateData();
}

#include "Game/GUIs/GameViews.h"

#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Common/GameDialogs.h"

void installGameViews() {
    static GameDialogs dialogs;
    DialogsView::install(&dialogs);
    // The city's screens
    CityHudView::install(CityScreens::getInstance());
}

void removeGameViews() {
    DialogsView::install(nullptr);
    // The city's screens
    CityHudView::install(nullptr);
}

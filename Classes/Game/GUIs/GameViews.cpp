#include "Game/GUIs/GameViews.h"

#include "Game/GUIs/Building/BuildingScreens.h"
#include "Game/GUIs/Common/GameDialogs.h"

void installGameViews() {
    static GameDialogs dialogs;
    DialogsView::install(&dialogs);
    // The building screens.
    static BuildingScreens buildings;
    BuildingInfoView::install(&buildings);
}

void removeGameViews() {
    DialogsView::install(nullptr);
    // The building screens.
    BuildingInfoView::install(nullptr);
}

#include "Game/GUIs/GameViews.h"

#include "Game/GUIs/Common/GameDialogs.h"

void installGameViews() {
    static GameDialogs dialogs;
    DialogsView::install(&dialogs);
}

void removeGameViews() { DialogsView::install(nullptr); }

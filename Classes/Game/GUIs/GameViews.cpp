#include "Game/GUIs/GameViews.h"

#include "Game/GUIs/Common/GameDialogs.h"
// The battle's head-up display and result screen.
#include "Game/GUIs/Battle/BattleHud.h"

void installGameViews() {
    static GameDialogs dialogs;
    DialogsView::install(&dialogs);
    // The battle's head-up display and result screen.
    static BattleHud battleHud;
    BattleHudView::install(&battleHud);
}

void removeGameViews() {
    DialogsView::install(nullptr);
    // The battle's head-up display and result screen.
    BattleHudView::install(nullptr);
}

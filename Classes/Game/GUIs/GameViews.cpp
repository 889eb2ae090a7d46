#include "Game/GUIs/GameViews.h"

#include "Game/GUIs/Common/GameDialogs.h"
#include "Game/GUIs/City/PlayerStateCityHud.h"
#include "Game/GUIs/Clan/PlayerStateClanWindow.h"
#include "Game/GUIs/Event/EventScreens.h"
#include "Game/GUIs/Items/ItemScreens.h"
#include "Game/GUIs/Payment/PaymentScreens.h"
#include "Game/Screens/GameScreenLoop.h"

void installGameViews() {
    static GameDialogs dialogs;
    DialogsView::install(&dialogs);

    // The player state's screens: the game screen's tick, the inventory, payment and event
    // screens; the city's and the clan's answer the player state's asks where no fuller
    // implementation is installed.
    static GameScreenLoop gameScreen;
    GameScreenView::install(&gameScreen);
    static ItemScreens items;
    ItemsView::install(&items);
    static PaymentScreens payment;
    PaymentView::install(&payment);
    static EventScreens events;
    EventsView::install(&events);
    static PlayerStateCityHud cityHud;
    if (!CityHudView::isInstalled()) CityHudView::install(&cityHud);
    static PlayerStateClanWindow clanWindow;
    if (!ClanWindowView::isInstalled()) ClanWindowView::install(&clanWindow);
}

void removeGameViews() {
    DialogsView::install(nullptr);

    // The player state's screens.
    GameScreenView::install(nullptr);
    ItemsView::install(nullptr);
    PaymentView::install(nullptr);
    EventsView::install(nullptr);
    CityHudView::install(nullptr);
    ClanWindowView::install(nullptr);
}

#include "Game/GUIs/GameViews.h"

#include "Game/GUIs/Building/TrainingBuildingRows.h"
#include "Game/GUIs/City/TrainingCityHud.h"
#include "Game/GUIs/Common/GameDialogs.h"
#include "Game/GUIs/City/CityHudReplies.h"
#include "Game/GUIs/City/LayoutEditorScreen.h"
#include "Game/GUIs/Clan/ClanScreens.h"
#include "Game/GUIs/Event/EventScreens.h"
#include "Game/GUIs/Login/LoginScreens.h"
#include "Game/GUIs/Payment/PaymentScreens.h"
#include "Game/GUIs/Setting/SettingScreens.h"
#include "Game/GUIs/Train/TrainingScreens.h"

void installGameViews() {
    static GameDialogs dialogs;
    DialogsView::install(&dialogs);

    // The screens the replies and requests reach.
    static ClanScreens clan;
    ClanWindowView::install(&clan);
    static LoginScreens login;
    LoginView::install(&login);
    static SettingScreens settings;
    SettingsView::install(&settings);
    static PaymentScreens payment;
    PaymentView::install(&payment);
    static EventScreens events;
    EventsView::install(&events);
    static LayoutEditorScreen layoutEditor;
    LayoutEditorView::install(&layoutEditor);
    static CityHudReplies cityHud;
    CityHudView::install(&cityHud);
    // The training screens; the building information screen and the city's shop answer the
    // training buildings' asks where no fuller implementation is installed.
    static TrainingScreens training;
    TrainingView::install(&training);
    static TrainingBuildingRows buildingRows;
    if (!BuildingInfoView::isInstalled()) BuildingInfoView::install(&buildingRows);
    static TrainingCityHud trainingCityHud;
    if (!CityHudView::isInstalled()) CityHudView::install(&trainingCityHud);
}

void removeGameViews() {
    DialogsView::install(nullptr);

    // The screens the replies and requests reach.
    ClanWindowView::install(nullptr);
    LoginView::install(nullptr);
    SettingsView::install(nullptr);
    PaymentView::install(nullptr);
    EventsView::install(nullptr);
    LayoutEditorView::install(nullptr);
    // The training screens and the training buildings' asks.
    TrainingView::install(nullptr);
    BuildingInfoView::install(nullptr);
    CityHudView::install(nullptr);
}

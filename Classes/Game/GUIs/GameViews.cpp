#include "Game/GUIs/GameViews.h"

#include "Game/GUIs/Building/TrainingBuildingRows.h"
#include "Game/GUIs/City/TrainingCityHud.h"
#include "Game/GUIs/Common/GameDialogs.h"
#include "Game/GUIs/Train/TrainingScreens.h"

void installGameViews() {
    static GameDialogs dialogs;
    DialogsView::install(&dialogs);

    // The training screens; the building information screen and the city's shop answer the
    // training buildings' asks where no fuller implementation is installed.
    static TrainingScreens training;
    TrainingView::install(&training);
    static TrainingBuildingRows buildingRows;
    if (!BuildingInfoView::isInstalled()) BuildingInfoView::install(&buildingRows);
    static TrainingCityHud cityHud;
    if (!CityHudView::isInstalled()) CityHudView::install(&cityHud);
}

void removeGameViews() {
    DialogsView::install(nullptr);

    // The training screens and the training buildings' asks.
    TrainingView::install(nullptr);
    BuildingInfoView::install(nullptr);
    CityHudView::install(nullptr);
}

#pragma once
// What the maps and the resource loader ask of the start-up screens: the loading screen's
// progress and whether the configuration allows the seasonal theme.
// Installed by the screens at launch; neutral (no theme, nothing shown) until then.
#include "Engine/Utility/GameProvider.h"

class StartupScreensView : public GameProvider<StartupScreensView> {
public:
    virtual ~StartupScreensView() = default;

    // The configuration allows the theme (the falling view over the city, ...).
    virtual bool isThemeEnabled() const { return false; }
    // The loading screen, when it is up: the percent its bar shows; every atlas is loaded.
    virtual void updateLoadingPercent(int) {}
    virtual void finishLoading() {}
};

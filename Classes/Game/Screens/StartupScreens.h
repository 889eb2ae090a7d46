#pragma once
// The start-up screens behind StartupScreensView: the loading screen (PreloadScreen) and the
// configuration it reads. Keeps nothing: each call finds the screen.
#include "Game/Views/StartupScreensView.h"

class StartupScreens : public StartupScreensView {
public:
    bool isThemeEnabled() const override;
    void updateLoadingPercent(int percent) override;
    void finishLoading() override;
};

/*
 * Passes loading progress and completion on to the current preload screen; when there is none,
 * both calls do nothing.
 */
#include "Game/Screens/StartupScreens.h"

#include "Game/Screens/PreloadScreen.h"

bool StartupScreens::isThemeEnabled() const { return PreloadScreen::enableTheme; }

void StartupScreens::updateLoadingPercent(int percent) {
    if (PreloadScreen* preload = PreloadScreen::getCurInstance()) preload->updatePercent(percent);
}

void StartupScreens::finishLoading() {
    if (PreloadScreen* preload = PreloadScreen::getCurInstance()) preload->finishLoad();
}

#include "Game/Screens/PreloadScreen.h"

#include "Engine/GUI/framework/GuiMgr.h"

PreloadScreen* PreloadScreen::create() { return engine::create<PreloadScreen>(); }

bool PreloadScreen::init() { return fr::Screen::init(); }

void PreloadScreen::onExit() {
    fr::Screen::onExit();
    // Once the game screen is up the preload screen is not needed again.
    fr::GuiMgr::shared()->removeScreen(1);
}

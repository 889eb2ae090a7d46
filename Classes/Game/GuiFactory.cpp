/*
 * Supplies the GUI manager with screens and popups by id, and registers them with it as the game
 * starts. The factory makes itself the manager's data source when its single instance is made, and
 * withdraws when that instance ends. The splash and preload screens are built and added directly,
 * while the game screen and the end popup go through the shared factory's lookup by id.
 */
#include "Game/GuiFactory.h"

#include "Engine/GUI/PopupEndGame.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Game/Screens/GameScreen.h"
#include "Game/Screens/PreloadScreen.h"
#include "Game/Screens/SplashScreen.h"
#include "engine/nodes/Sprite.h"

GuiFactory* GuiFactory::shared() { return getInstance(); }

void GuiFactory::purge() { destroyInstance(); }

void GuiFactory::instanceMade() { fr::GuiMgr::shared()->setDataSource(this); }

// The comparison limits the withdrawal to this factory's own registration; a source installed by
// someone else stays in place.
void GuiFactory::instanceEnding() {
    // The manager outlives the factory only at exit; never leave it a dangling source.
    if (fr::GuiMgr::shared()->getDataSource() == this) fr::GuiMgr::shared()->setDataSource(nullptr);
}

fr::Screen* GuiFactory::createScreenById(fr::GuiMgr*, int id) {
    switch (id) {
    case 0: return SplashScreen::create();
    case 1: return PreloadScreen::create();
    case 2: return GameScreen::create();
    // An unknown id gives null, so a caller has to test the result before adding it.
    default: return nullptr;
    }
}

fr::Popup* GuiFactory::createPopupById(fr::GuiMgr*, int id) {
    if (id == 2001) return PopupEndGame::create();
    return nullptr;
}

void GuiFactory::createSplashScreen() {
    if (auto* s = SplashScreen::create()) fr::GuiMgr::shared()->addScreen(s, 0);
}

void GuiFactory::createPreloadScreen() {
    if (auto* s = PreloadScreen::create()) fr::GuiMgr::shared()->addScreen(s, 1);
}

void GuiFactory::createScreens() {
    fr::Screen* screen = GuiFactory::shared()->createScreenById(fr::GuiMgr::shared(), 2);
    if (!screen) return;
    fr::GuiMgr::shared()->addScreen(screen, 2);
    // The screen is looked up again under id 2, so initGame runs on the object the manager holds.
    // If that is not a GameScreen the cast gives null and the set-up is skipped.
    if (auto* game = dynamic_cast<GameScreen*>(fr::GuiMgr::shared()->getScreen(2))) game->initGame();
}

void GuiFactory::createPopups() {
    fr::Popup* popup = GuiFactory::shared()->createPopupById(fr::GuiMgr::shared(), 2001);
    if (popup) fr::GuiMgr::shared()->addPopup(popup, 2001);
}

fr::Button* GuiFactory::createButtonWithFrameName(const std::string& title, const std::string& frameName) {
    return fr::Button::createWithFrameName(title, frameName);
}

engine::Sprite* GuiFactory::createCommonSprite(const std::string& fileName) { return engine::Sprite::create(fileName); }

engine::Sprite* GuiFactory::createGameBackground() { return engine::Sprite::create("bg/play.png"); }

#pragma once
#include "Engine/GUI/framework/GuiDataSource.h"
#include "Engine/Utility/ManagerInstance.h"

#include <string>

namespace engine {
class Sprite;
}
namespace fr {
class Button;
}

// The game's screens and popups by id: screen 0 splash, 1 preload, 2 game; popup 2001 end game.
class GuiFactory : public fr::GuiDataSource, public ManagerInstance<GuiFactory> {
public:
    // Creating the factory makes it the GUI manager's data source.
    static GuiFactory* shared();
    static void purge();

    fr::Screen* createScreenById(fr::GuiMgr* mgr, int id) override;
    fr::Popup* createPopupById(fr::GuiMgr* mgr, int id) override;

    // Start-up registers these before the factory exists.
    static void createSplashScreen();
    static void createPreloadScreen();
    // Registers the game screen (2) and sets the game up; once, when the game starts.
    static void createScreens();
    static void createPopups();

    // A button over the cached sprite frame, remembering its name; null without the frame.
    static fr::Button* createButtonWithFrameName(const std::string& title, const std::string& frameName);
    static engine::Sprite* createCommonSprite(const std::string& fileName);
    static engine::Sprite* createGameBackground();
    static engine::Sprite* createGameBottom() { return nullptr; }

private:
    friend class ManagerInstance<GuiFactory>;
    GuiFactory() = default;
    void instanceMade();
    void instanceEnding();
};

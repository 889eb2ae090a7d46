#pragma once
#include "Engine/Utility/ManagerInstance.h"

#include <map>

namespace fr {

class GuiDataSource;
class Popup;
class Screen;
class ScreenTransitionCreator;

// Every screen and popup under an integer id; switches screens, shows and hides popups.
class GuiMgr : public ManagerInstance<GuiMgr> {
public:
    static GuiMgr* shared();
    static void purge();

    void setDataSource(GuiDataSource* source) { dataSource = source; }
    GuiDataSource* getDataSource() const { return dataSource; }
    void setScreenTransitionCreator(ScreenTransitionCreator* creator) { screenTransitionCreator = creator; }
    int getCurrentScreenId() const { return currentScreenId; }
    Screen* getCurrentScreen() const { return currentScreen; }

    void addScreen(Screen* screen, int id);
    Screen* getScreen(int id);
    void removeScreen(int id);
    bool hasScreen(int id) const { return screens.count(id) > 0; }
    void viewScreen(Screen* screen, int transitionType);
    void viewScreenById(int id, int transitionType, bool keepCurrent);

    void addPopup(Popup* popup, int id);
    Popup* getPopup(int id);
    void removePopup(int id);
    bool hasPopup(int id) const { return popups.count(id) > 0; }
    void showPopup(Popup* popup);
    void hidePopup(Popup* popup, bool keepInParent);
    void showPopupById(int id);
    void hidePopupById(int id, bool keepInParent);

private:
    friend class ManagerInstance<GuiMgr>;
    GuiMgr() = default;
    ~GuiMgr();

    std::map<int, Screen*> screens;
    std::map<int, Popup*> popups;
    Screen* currentScreen = nullptr;
    int currentScreenId = -1;
    GuiDataSource* dataSource = nullptr;
    ScreenTransitionCreator* screenTransitionCreator = nullptr;
};

} // namespace fr

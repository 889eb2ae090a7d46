#include "Game/GUIs/Clan/CreateClanGUI.h"

CreateClanGUI* CreateClanGUI::create() {
    auto* page = new CreateClanGUI();
    page->init();
    page->autorelease();
    return page;
}

#include "Game/GUIs/Clan/SearchClanGUI.h"

SearchClanGUI* SearchClanGUI::create() {
    auto* page = new SearchClanGUI();
    page->init();
    page->autorelease();
    return page;
}

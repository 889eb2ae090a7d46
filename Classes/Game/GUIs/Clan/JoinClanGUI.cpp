#include "Game/GUIs/Clan/JoinClanGUI.h"

JoinClanGUI* JoinClanGUI::create() {
    auto* page = new JoinClanGUI();
    page->init();
    page->autorelease();
    return page;
}

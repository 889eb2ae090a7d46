#include "Game/GUIs/Clan/MyClanMember.h"

MyClanMember* MyClanMember::create() {
    auto* page = new MyClanMember();
    page->init();
    page->autorelease();
    return page;
}

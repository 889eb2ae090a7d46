#include "Game/GUIs/Clan/MyClanGUI.h"

MyClanGUI* MyClanGUI::create() {
    auto* page = new MyClanGUI();
    page->init();
    page->autorelease();
    return page;
}

void MyClanGUI::describe(std::string& out) const {
    engine::Node::describe(out);
    out += " clan=" + std::to_string(clan.id) + " members=" + std::to_string(members.size());
}

#include "Game/GUIs/Clan/ClanGUI.h"

namespace {
ClanGUI* s_instance = nullptr;
}

ClanGUI* ClanGUI::getInstance() {
    if (!s_instance) s_instance = new ClanGUI();
    return s_instance;
}

ClanGUI* ClanGUI::getCurInstance() { return s_instance; }

void ClanGUI::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

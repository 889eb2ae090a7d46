#include "Game/GUIs/Clan/ClanMemberActionDialog.h"

namespace {
ClanMemberActionDialog* s_instance = nullptr;
}

ClanMemberActionDialog* ClanMemberActionDialog::getInstance() {
    if (!s_instance) s_instance = new ClanMemberActionDialog();
    return s_instance;
}

ClanMemberActionDialog* ClanMemberActionDialog::getCurInstance() { return s_instance; }

void ClanMemberActionDialog::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

#include "Game/GUIs/Clan/ClanMemberActionDialog.h"

void ClanMemberActionDialog::startDialog(int role, const UserInfoStruct& member) {
    player = member;
    viewerRole = role;
    withRole = true;
    setVisible(true);
}

void ClanMemberActionDialog::startDialog(const UserInfoStruct& other) {
    player = other;
    viewerRole = 0;
    withRole = false;
    setVisible(true);
}

void ClanMemberActionDialog::describe(std::string& out) const {
    fr::Button::describe(out);
    out += " player=" + std::to_string(player.userId);
    if (withRole) out += " role=" + std::to_string(viewerRole);
}

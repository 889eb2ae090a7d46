#pragma once
// The menu of actions on a clan member or on a ranked player: a button the tabbed window adds
// as its child where it was asked for. One per process.
#include "Engine/GUI/framework/control/Button.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Data/UserInfoStruct.h"

class ClanMemberActionDialog : public fr::Button, public DialogInstance<ClanMemberActionDialog> {
public:
    static ClanMemberActionDialog* create() { return createDialog<ClanMemberActionDialog>(); }

    // For a member, seen by a viewer of that clan role (0: not of the clan).
    virtual void startDialog(int viewerRole, const UserInfoStruct& member);
    // For a player outside the clan.
    virtual void startDialog(const UserInfoStruct& player);

    const UserInfoStruct& getPlayer() const { return player; }
    int getViewerRole() const { return viewerRole; }
    bool hasRole() const { return withRole; }
    std::string typeName() const override { return "ClanMemberActionDialog"; }
    void describe(std::string& out) const override;

protected:
    UserInfoStruct player;
    int viewerRole = 0;
    bool withRole = false;
};

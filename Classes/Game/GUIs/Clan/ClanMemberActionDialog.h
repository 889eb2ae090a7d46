#pragma once
// The menu of actions on a clan member or on a ranked player: a button (its background is the
// menu's body) the tabbed window adds where it was asked for, its buttons chosen by the viewer's
// and the member's titles. One per process, rebuilt at each opening.
#include "Engine/GUI/framework/control/Button.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Data/UserInfoStruct.h"

#include <vector>

class ClanMemberActionDialog : public fr::Button, public DialogInstance<ClanMemberActionDialog> {
public:
    static ClanMemberActionDialog* create() { return createDialog<ClanMemberActionDialog>(); }

    // For a member, seen by a viewer of that clan title (0: not of the clan).
    virtual void startDialog(int viewerRole, const UserInfoStruct& member);
    // For a player outside any clan page.
    virtual void startDialog(const UserInfoStruct& player);
    // The opening: out of any old parent, 0.8 to 1.1 in 0.12 s and back to 1.0 in 0.1 s.
    virtual void startDialog();
    void doClanAction(engine::Ref* sender, unsigned event);
    virtual void sendClanAction();
    virtual void sendClanActionKick();
    virtual void visitPlayer();
    // Once the clouds have closed.
    void sendVisit();
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    const UserInfoStruct& getPlayer() const { return player; }
    int getViewerRole() const { return viewerRole; }
    bool hasRole() const { return withRole; }
    // The actions of the buttons shown, bottom first.
    const std::vector<int>& getActions() const { return actions; }
    int getCountedButtons() const { return counted; }
    const std::string& getBackgroundPicture() const { return backgroundPicture; }
    std::string typeName() const override { return "ClanMemberActionDialog"; }
    void describe(std::string& out) const override;

protected:
    void build();
    UserInfoStruct player;
    int viewerRole = 0;
    bool withRole = false;
    int action = 0;
    int counted = 0;
    std::vector<int> actions;
    std::string backgroundPicture;
    engine::Node* container = nullptr;
};

#pragma once
// The menu of an in-game friend: visit, message, gift, unfriend. One instance, re-attached on
// every use; a gift tap while the last gift waits for its answer leaves it open.
#include "Game/GUIs/Common/ActionMenu.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Network/Social/SocialRecords.h"

class FriendActionDialog : public ActionMenu, public DialogInstance<FriendActionDialog> {
public:
    static FriendActionDialog* create() { return createDialog<FriendActionDialog>(); }
    // Its own instance, apart from the plain menu's.
    using DialogInstance<FriendActionDialog>::getInstance;
    using DialogInstance<FriendActionDialog>::getCurInstance;
    using DialogInstance<FriendActionDialog>::destroyInstance;

    bool init() override;
    // At `point` (the touched row's centre in world space), kept inside the visible height.
    virtual void startDialog(const InGameDunmarchUser& user, const engine::Vec2& point);
    using ActionMenu::startDialog;

    void visitPlayer(engine::Ref* sender, unsigned event);
    void sendVisitPlayer();
    void sendMessage(engine::Ref* sender, unsigned event);
    void sendGift(engine::Ref* sender, unsigned event);
    void unFriend(engine::Ref* sender, unsigned event);

    const InGameDunmarchUser& getFriend() const { return user; }
    std::string typeName() const override { return "FriendActionDialog"; }

private:
    InGameDunmarchUser user;
};

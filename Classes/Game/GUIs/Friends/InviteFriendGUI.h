#pragma once
// The friend invitation screen (a layer; one per process). Its rows show friends' pictures,
// which AvatarMgr fetches and then asks the screen to refresh.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/nodes/Layer.h"

class InviteFriendGUI : public engine::Layer, public ManagerInstance<InviteFriendGUI> {
public:
    using ManagerInstance<InviteFriendGUI>::getInstance;
    using ManagerInstance<InviteFriendGUI>::getCurInstance;
    // Takes the screen off the stage, releases the singleton and forgets it.
    static void destroy();

    // Refreshes that row of the invitation list (its picture has arrived).
    virtual void updateCell(int row);

    std::string typeName() const override { return "InviteFriendGUI"; }
    ~InviteFriendGUI() override = default;

protected:
    friend class ManagerInstance<InviteFriendGUI>;
    InviteFriendGUI() = default;
    void instanceMade() { init(); }
};

#pragma once
// The panel at the bottom right of a visited city: a friend request to its owner, or, for a
// friend, the friendly attack.
#include "engine/nodes/Layer.h"

namespace CustomExt {
class UIWidget;
}

class FriendGuiBottomRight : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/friend_bottomright.json";

    static FriendGuiBottomRight* create() { return engine::create<FriendGuiBottomRight>(); }
    std::string typeName() const override { return "FriendGuiBottomRight"; }

    virtual void initGui();
    // The panel now speaks of this player: the attack for a friend, else the request.
    virtual void showGuiWithPlayer(int userId);
    void addFriend(engine::Ref* sender, unsigned event);
    void attackFriend(engine::Ref* sender, unsigned event);
    // Behind the closed clouds: the friendly attack is asked for.
    void sendAttackFriend();
    int getPlayerId() const { return playerId; }
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    int playerId = 0;
    CustomExt::UIWidget* root = nullptr;
};

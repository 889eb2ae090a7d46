#pragma once
// The panel at the bottom right of a visited city: what the player can do with its owner.
#include "engine/nodes/Layer.h"

class FriendGuiBottomRight : public engine::Layer {
public:
    static FriendGuiBottomRight* create() { return engine::create<FriendGuiBottomRight>(); }
    std::string typeName() const override { return "FriendGuiBottomRight"; }

    virtual void initGui() {}
    // The panel now speaks of this player.
    virtual void showGuiWithPlayer(int userId) { playerId = userId; }
    int getPlayerId() const { return playerId; }

protected:
    int playerId = 0;
};

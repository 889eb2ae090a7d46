#pragma once
// The join-a-clan page of the tabbed window: the clans offered to the player.
#include "Game/Data/ClanInfoStruct.h"
#include "engine/nodes/Node.h"

#include <vector>

class JoinClanGUI : public engine::Node {
public:
    static JoinClanGUI* create();
    // Takes a copy of the list and shows it.
    virtual void setListClan(const std::vector<ClanInfoStruct>& list) { clans = list; }
    const std::vector<ClanInfoStruct>& getListClan() const { return clans; }
    std::string typeName() const override { return "JoinClanGUI"; }

protected:
    std::vector<ClanInfoStruct> clans;
};

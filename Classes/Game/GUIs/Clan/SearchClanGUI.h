#pragma once
// The clan search page of the tabbed window: the clans the search found.
#include "Game/Data/ClanInfoStruct.h"
#include "engine/nodes/Node.h"

#include <vector>

class SearchClanGUI : public engine::Node {
public:
    static SearchClanGUI* create();
    // Takes a copy of the list and shows it.
    virtual void setListClan(const std::vector<ClanInfoStruct>& list) { clans = list; }
    const std::vector<ClanInfoStruct>& getListClan() const { return clans; }
    std::string typeName() const override { return "SearchClanGUI"; }

protected:
    std::vector<ClanInfoStruct> clans;
};

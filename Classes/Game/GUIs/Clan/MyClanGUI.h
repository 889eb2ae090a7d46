#pragma once
// The clan detail page of the tabbed window: a clan's record and its members.
#include "Game/Data/ClanInfoStruct.h"
#include "Game/Data/UserInfoStruct.h"
#include "engine/nodes/Node.h"

#include <vector>

class MyClanGUI : public engine::Node {
public:
    static MyClanGUI* create();
    virtual void setClan(const ClanInfoStruct& info) { clan = info; }
    // Takes a copy of the members.
    virtual void setListMember(const std::vector<UserInfoStruct>& list) { members = list; }
    // The player has left the clan the page showed: it shows no clan and no members.
    virtual void finishLeave() {
        clan = ClanInfoStruct();
        members.clear();
    }
    const ClanInfoStruct& getClan() const { return clan; }
    const std::vector<UserInfoStruct>& getListMember() const { return members; }
    std::string typeName() const override { return "MyClanGUI"; }
    void describe(std::string& out) const override;

protected:
    ClanInfoStruct clan;
    std::vector<UserInfoStruct> members;
};

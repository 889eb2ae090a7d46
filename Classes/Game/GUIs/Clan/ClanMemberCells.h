/*
 * Two table cells each keep a pointer to their row widget together with the data behind it, so a
 * page can ask a row which member or request it stands for. Building the widgets and filling them
 * are separate virtual methods, which lets one cell be filled again for another entry. The
 * accessors return whatever the cell holds at that moment.
 */
#pragma once
// The rows of the member page: a member (or one of last week's top donors), and a join request
// with its accept and refuse buttons (3031).
#include "Game/Data/UraniumClanRank.h"
#include "Game/Data/UserInfoStruct.h"
#include "Game/Network/Clan/ClanMemberReaders.h"
#include "engine/nodes/Control.h"
#include "engine/nodes/TableView.h"

namespace CustomExt {
class UIWidget;
}

class ClanMemberTableViewCell : public engine::TableViewCell {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/clan_mem_uranium.json";
    static ClanMemberTableViewCell* create();
    virtual void createSlot();
    virtual void setSlotData(const UserInfoStruct& member, const UraniumClanRank& rank, int number);
    virtual void setSlotDataTopLastWeek(const UserInfoStruct& member, const LastWeekUraniumClanRank& rank,
                                        int totalDonated, int place);
    static std::string solveMemberName(const std::string& name);

    int getUserId() const { return userId; }
    bool isTopRow() const { return topRow; }
    bool isOwnRow() const { return ownRow; }
    CustomExt::UIWidget* getRow() const { return row; }
    std::string typeName() const override { return "ClanMemberTableViewCell"; }

protected:
    void fillCommon(const UserInfoStruct& member, int number);
    // Null until a row widget is set, so getRow() can return null.
    CustomExt::UIWidget* row = nullptr;
    int userId = 0;
    bool topRow = false;
    bool ownRow = false;
};

class ClanRequestTableViewCell : public engine::TableViewCell {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/clan_request_slot.json";
    static ClanRequestTableViewCell* create();
    virtual void createSlotRequest();
    virtual void setSlotDataRequest(const ClanJoinRequest& request, int number);
    void accept(engine::Ref* sender, unsigned event);
    void refuse(engine::Ref* sender, unsigned event);
    // The reference points into the cell: copy the request if it is needed after the cell is gone
    // or its field has changed.
    const ClanJoinRequest& getRequest() const { return request; }
    std::string typeName() const override { return "ClanRequestTableViewCell"; }

protected:
    void answer(bool yes);
    CustomExt::UIWidget* row = nullptr;
    // Held by value, so the row does not depend on the list the request came from.
    ClanJoinRequest request;
};

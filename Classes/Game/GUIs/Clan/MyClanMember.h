#pragma once
// The member page of the tabbed window: the members ranked by trophies (mode 0) or by this
// week's uranium with last week's top donors first (mode 1), and for a leader or an elder of the
// own clan the join requests (mode 2). Touching a member opens the member menu.
#include "Game/Data/ClanInfoStruct.h"
#include "Game/Data/UraniumClanRank.h"
#include "Game/Data/UserInfoStruct.h"
#include "Game/Network/Clan/ClanMemberReaders.h"
#include "engine/nodes/Layer.h"
#include "Game/GUIs/Common/TableRows.h"
#include "engine/nodes/TableView.h"

#include <vector>

namespace CustomExt {
class UIWidget;
}

class MyClanMember : public engine::Layer, public table_rows::RowsTable {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/clan_tab_god.json";
    static constexpr int kModeTrophy = 0;
    static constexpr int kModeUranium = 1;
    static constexpr int kModeRequests = 2;

    static MyClanMember* create();
    ~MyClanMember() override;
    bool init() override;

    virtual void setClan(const ClanInfoStruct& info);
    // Takes copies of the lists and shows the trophy ranking.
    virtual void setListMember(const std::vector<UserInfoStruct>& list, const std::vector<UraniumClanRank>& ranks,
                               const std::vector<LastWeekUraniumClanRank>& lastWeek);
    // The join requests (3030) replace those shown.
    virtual void setReqData(const CmdReceiveJoinRequests& reply);
    virtual void removeReq(int userId);
    void showTrophy(engine::Ref* sender, unsigned event);
    void showUranium(engine::Ref* sender, unsigned event);
    void showRequest(engine::Ref* sender, unsigned event);
    void setMode(int mode);

    int numberOfCellsInTableView(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;

    // Last week's donors still in the clan, in their ranking's order, with their places.
    struct TopRow {
        size_t member;
        int place;
    };
    std::vector<TopRow> topLastWeek() const;

    const std::vector<ClanJoinRequest>& getRequests() const { return requests; }
    const ClanInfoStruct& getClan() const { return clan; }
    const std::vector<UserInfoStruct>& getListMember() const { return members; }
    const std::vector<UraniumClanRank>& getUraniumRanks() const { return uraniumRanks; }
    const std::vector<LastWeekUraniumClanRank>& getLastWeekUraniumRanks() const { return lastWeekUraniumRanks; }
    int getMode() const { return mode; }
    engine::TableView* getTable() const { return table; }
    CustomExt::UIWidget* getRoot() const { return root; }
    std::string typeName() const override { return "MyClanMember"; }

protected:
    CustomExt::UIWidget* root = nullptr;
    engine::TableView* table = nullptr;
    ClanInfoStruct clan;
    std::vector<UserInfoStruct> members;
    std::vector<UraniumClanRank> uraniumRanks;
    std::vector<LastWeekUraniumClanRank> lastWeekUraniumRanks;
    std::vector<ClanJoinRequest> requests;
    int mode = kModeTrophy;
    bool hasMembers = false;
};

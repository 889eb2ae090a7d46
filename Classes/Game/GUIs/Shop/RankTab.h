#pragma once
// The player rankings, a page of the common tabbed window (one per process): the level and the
// trophy lists (1016 kinds 1 and 0), one at a time, with each player's place, level, name, wins,
// trophies and clan; the player's own row is tinted and inert, another row opens the player's
// action menu, and the shown ranking can be shared as a screenshot.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Data/UserInfoStruct.h"
#include "Game/GUIs/Common/TableRows.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/TableView.h"

#include <vector>

namespace CustomExt {
class UIWidget;
}

class RankTableViewCell : public engine::TableViewCell {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/rank_slot.json";
    static constexpr int kClanBadgeTag = 100;
    static constexpr float kClanBadgeScale = 0.8f;
    static RankTableViewCell* create();
    virtual void createSlot();
    virtual void setSlotData(const UserInfoStruct& user, int rank);
    int getUserId() const { return userId; }
    bool isOwnRow() const { return ownRow; }
    CustomExt::UIWidget* getRow() const { return row; }
    // The clan badge's picture name, "" without one.
    std::string clanBadge() const;
    std::string typeName() const override { return "RankTableViewCell"; }

protected:
    CustomExt::UIWidget* row = nullptr;
    engine::Node* badges = nullptr; // in "avatar_clan_panel"
    int userId = 0;
    bool ownRow = false;
};

class RankTab : public engine::Layer, public ManagerInstance<RankTab>, public table_rows::RowsTable {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/rank_tab.json";
    static constexpr const char* kRowFrame = "clan_gui/slot2.png";
    static constexpr const char* kChosenLook = "clan_gui/slot4.png";
    static constexpr const char* kOtherLook = "clan_gui/slot5.png";
    // 1016's kinds.
    static constexpr int kTrophyKind = 0;
    static constexpr int kLevelKind = 1;

    using ManagerInstance<RankTab>::getInstance;
    using ManagerInstance<RankTab>::getCurInstance;
    static void destroy();

    // Each list replaces the earlier one of its kind.
    virtual void setRankListTrophy(const std::vector<UserInfoStruct>& list);
    virtual void setRankListLevel(const std::vector<UserInfoStruct>& list);
    virtual void setRankList(const std::vector<UserInfoStruct>* list);
    virtual void showLevel();
    virtual void showRank();
    virtual void shareRank();
    void showLevel(engine::Ref*, unsigned) { showLevel(); }
    void showRank(engine::Ref*, unsigned) { showRank(); }
    void shareRank(engine::Ref*, unsigned) { shareRank(); }
    // The ranked player of that id in the list shown (before one is shown, in the trophy list,
    // then the level list), or null.
    virtual const UserInfoStruct* getUserByID(int id) const;

    int numberOfCellsInTableView(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    void onEnter() override;
    std::string typeName() const override { return "RankTab"; }
    ~RankTab() override;

    CustomExt::UIWidget* getRoot() const { return root; }
    engine::TableView* getTable() const { return table; }
    const std::vector<UserInfoStruct>* getShownList() const { return shownList; }
    bool hasTrophyList() const { return trophyKnown; }
    // The picture the level or the trophy button shows.
    std::string lookOf(const char* button) const;

protected:
    friend class ManagerInstance<RankTab>;
    RankTab() = default;
    void instanceMade();
    void choose(const char* chosen, const char* other);

    CustomExt::UIWidget* root = nullptr;
    engine::TableView* table = nullptr;
    std::vector<UserInfoStruct> trophyRanks;
    std::vector<UserInfoStruct> levelRanks;
    bool trophyKnown = false;
    const std::vector<UserInfoStruct>* shownList = nullptr;
};

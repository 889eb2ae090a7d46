#pragma once
// The weekly farm ranking, a page of the common tabbed window (one per process): this week's and
// last week's lists, the time left until the week ends (Sunday 23:59:59 local), the rewards of the
// first three places, and the reward of last week's place once the server gives it. The lists
// come from the ranking replies through RankingsView.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Data/UserInfoStruct.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/Items/GiftLists.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/TableView.h"

#include <vector>

namespace CustomExt {
class UIWidget;
}

// One row: the place, the name, the farmed amount and the resource's icon.
class TopFarmTableViewCell : public engine::TableViewCell {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/top_farmer.json";
    static constexpr int kIconTag = 100;
    static TopFarmTableViewCell* create();
    virtual void createSlot();
    // `ownAmongFirst50`: the player has a row among the first 50 of the list shown.
    virtual void setSlotData(const UserInfoStruct& user, int rank, int type, bool ownAmongFirst50);
    int getUserId() const { return userId; }
    bool isOwnRow() const { return ownRow; }
    CustomExt::UIWidget* getRow() const { return row; }
    std::string typeName() const override { return "TopFarmTableViewCell"; }

protected:
    CustomExt::UIWidget* row = nullptr;
    engine::Node* icons = nullptr; // centred in "panel_icon_res"
    int userId = 0;
    bool ownRow = false;
};

class TopFarmTab : public engine::Layer, public ManagerInstance<TopFarmTab>, public table_rows::RowsTable {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/top_farmer_GUI.json";
    static constexpr const char* kRowFrame = "clan_gui/slot2.png";
    static constexpr int kGiftTag = 141;
    static constexpr int kGiftPanels = 3;
    static constexpr float kGiftScale = 0.63f;

    using ManagerInstance<TopFarmTab>::getInstance;
    using ManagerInstance<TopFarmTab>::getCurInstance;
    // Takes the page off the stage and lets the singleton go.
    static void destroy();

    // The rewards of the places from "json/TournamentGift.json", the earlier ones dropped.
    virtual void loadRewardConfig();
    // This week's list arrived (13001): shown; the week's end computed again and last week's list
    // asked for (13004) once the end has passed or while there is none.
    virtual void setThisWeek(const std::vector<UserInfoStruct>& list, int type);
    virtual void setLastWeek(const std::vector<UserInfoStruct>& list, int type);
    // The answer to the reward request (13002): the reward of last week's place opens, when the
    // player holds one of the rewarded places.
    virtual void onRewardAnswered(int errorCode);
    virtual void setRankList(const std::vector<UserInfoStruct>* list, int type);
    virtual void thisWeek();
    virtual void lastWeek();
    void thisWeek(engine::Ref*, unsigned) { thisWeek(); }
    void lastWeek(engine::Ref*, unsigned) { lastWeek(); }
    // Panel "panel_stt_<place>" shows the items.
    virtual void setGift(int place, const gift_lists::List& items);
    // The player has a row among the first 50 of the list shown.
    virtual bool checkInRank() const;
    // The index of the player's row in last week's list; 50 when absent.
    virtual int getLastRank() const;
    // The row of that user in the list shown, or null.
    virtual const UserInfoStruct* getUserByID(int uid) const;
    // The countdown, once a second; at the week's end this week's list is asked for once.
    static constexpr float kStepSeconds = 1.f;
    void step(float dt);

    int numberOfCellsInTableView(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    void onEnter() override;
    void onExit() override;
    std::string typeName() const override { return "TopFarmTab"; }
    ~TopFarmTab() override;

    CustomExt::UIWidget* getRoot() const { return root; }
    engine::TableView* getTable() const { return table; }
    const std::vector<gift_lists::List>& getPlaceRewards() const { return placeRewards; }
    const std::vector<UserInfoStruct>* getShownList() const { return shownList; }
    long long getWeekEnd() const { return weekEnd; }
    int getShownType() const { return shownType; }

protected:
    friend class ManagerInstance<TopFarmTab>;
    TopFarmTab() = default;
    void instanceMade();
    void computeWeekEnd();

    CustomExt::UIWidget* root = nullptr;
    engine::TableView* table = nullptr;
    std::vector<UserInfoStruct> thisWeekList;
    std::vector<UserInfoStruct> lastWeekList;
    bool hasLastWeek = false;
    const std::vector<UserInfoStruct>* shownList = nullptr;
    int thisWeekType = 0;
    int lastWeekType = 0;
    int shownType = 0;
    bool ownAmongFirst50 = false; // of the list shown
    std::vector<gift_lists::List> placeRewards;
    long long weekEnd = 0;
    long long shownRemaining = -1;
    bool topFarmAsked = false; // at the week's end, until this week's list comes
};

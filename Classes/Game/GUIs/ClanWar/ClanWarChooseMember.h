#pragma once
// The leader's choice of war members on the register day: every member of the own war side,
// chosen or not, and the registration of those chosen (15001).
#include "Game/ClanWar/DataWarClans.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/nodes/TableView.h"

#include <vector>

struct InGameDunmarchUser;
namespace CustomExt {
class UIWidget;
}

// One member's row: his figures and an add or a remove button.
class MemberTableViewCell : public engine::TableViewCell {
public:
    static constexpr const char* kWarRowFile = "tarn_gui/NewProject/clanwar_memberdetail.json";
    static constexpr const char* kChallengeRowFile = "tarn_gui/NewProject/challenge_clan_member_item.json";
    static MemberTableViewCell* createSlot(bool challenge);
    // A war member; one who is no longer a clan member is shown out of the clan and un-chosen.
    virtual void setSlotData(const DataWarClansTownhall& member, bool joined, int index);
    virtual void setSlotDataChallenge(const InGameDunmarchUser& user, bool joined, int index, bool editable);
    // The add button while not joined, the remove button while joined.
    virtual void showButton(bool joined);
    virtual void setMemberJoin(bool join);
    void accept(engine::Ref* sender, unsigned event);
    void refuse(engine::Ref* sender, unsigned event);

    CustomExt::UIWidget* getRow() const { return row; }
    int getRowIndex() const { return rowIndex; }
    bool isOutOfClan() const { return outOfClan; }
    std::string typeName() const override { return "MemberTableViewCell"; }

protected:
    void showFigures(int level, const std::string& name, int townHallLevel, int trophies);
    CustomExt::UIWidget* row = nullptr; // "member_button"
    int rowIndex = 0;
    bool joined = false;
    bool outOfClan = false;
};

class ClanWarChooseMember :
    public BasePopupDialog,
    public DialogInstance<ClanWarChooseMember>,
    public engine::TableViewDataSource,
    public engine::TableViewDelegate {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/clanwar_choosemember.json";
    static ClanWarChooseMember* create() { return createDialog<ClanWarChooseMember>(); }
    ~ClanWarChooseMember() override;
    bool init() override;
    std::string typeName() const override { return "ClanWarChooseMember"; }

    // Every member of the own war side, all chosen.
    virtual void setMemberList();
    virtual void updateNumberOfMember();
    void registerWar(engine::Ref* sender, unsigned event);
    void close(engine::Ref* sender, unsigned event);
    // The member at that row chosen or not; the count follows.
    void choose(int index, bool join);

    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(chosen.size()); }
    engine::Size tableCellSizeForIndex(engine::TableView*, int) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    int getChosenCount() const { return chosenCount; }
    const std::vector<bool>& getChosen() const { return chosen; }
    engine::TableView* getTable() const { return table; }
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    int rowWidth = 0;
    int rowHeight = 0;
    CustomExt::UIWidget* root = nullptr;
    std::vector<bool> chosen;
    engine::TableView* table = nullptr;
    int chosenCount = 0;
};

#pragma once
// The bet history: the player's battle bets (newest first) and champion bets (oldest first), each
// row with its stake, payout and state marks, a won bet collected from its row (15026; asked
// first when the payout would overflow the storage). The window and both lists are kept between
// openings; a language switch takes the window off the stage.
#include "Game/Clan/TopWorldClan.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Common/TableRows.h"
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

namespace CustomExt {
class UIWidget;
}

// One battle bet as listed.
struct TopWorldClanBattleBet {
    std::string clanName1;
    int clanAvatar1 = 0;
    std::string clanName2;
    int clanAvatar2 = 0;
    int betSide = 0; // 1 the first clan, 2 the second, 0 not found in its round
    int stake = 0;
    int payout = 0;
    int resource = 0;
    int state = 0;
    int betId = 0;
};

// One champion bet as listed.
struct TopWorldClanBet {
    std::string clanName;
    int clanAvatar = 0;
    int stake = 0;
    int payout = 0;
    int resource = 0;
    int state = 0;
    int betId = 0;
};

namespace bet_history {
// Which marks a row's state shows; a state beyond 0-3 changes none (known false).
struct Marks {
    bool known = false;
    bool received = false;
    bool nowPlaying = false;
    bool collected = false;
    bool lost = false;
    bool receive = false;
};
Marks marksOf(int state);
std::vector<TopWorldClanBattleBet> battleRecords();
std::vector<TopWorldClanBet> championRecords();
} // namespace bet_history

// The parts of both rows: the numbers, the resource pictures, the marks and the collect button.
class BetHistoryRow : public engine::TableViewCell {
public:
    void createSlot(engine::Ref* target, engine::SEL_ControlHandler handler);
    void showMarks(int state);
    // The collect button: asks first when the payout goes over the storage, then collects.
    void onButtonClick(engine::Ref* sender, unsigned event);
    void receiveBet();
    CustomExt::UIWidget* getRow() const { return row; }
    int getBetId() const { return betId; }

protected:
    virtual const char* layoutFile() const = 0;
    void fillCommon(int number, int stake, int payout, int resource, int state, int id);

    CustomExt::UIWidget* row = nullptr;
    int betId = 0;
    int resource = 0;
};

class BattleBetHistoryItem : public BetHistoryRow {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/BattleBetHistoryItem.json";
    static BattleBetHistoryItem* create();
    void setSlotData(const TopWorldClanBattleBet& record, int number);
    std::string typeName() const override { return "BattleBetHistoryItem"; }

protected:
    const char* layoutFile() const override { return kLayoutFile; }
};

class TopClanBetHistoryItem : public BetHistoryRow {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/TopClanBetHistory.json";
    static TopClanBetHistoryItem* create();
    void setSlotData(const TopWorldClanBet& record, int number);
    std::string typeName() const override { return "TopClanBetHistoryItem"; }

protected:
    const char* layoutFile() const override { return kLayoutFile; }
};

// A list of the history: a layer over the table of its records.
class BetHistoryContent : public engine::Layer, public table_rows::RowsTable {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/BattleBetHistoryContent.json";
    ~BetHistoryContent() override;
    bool init() override;
    virtual void initData() = 0;
    void updateData() { initData(); }
    virtual void receiveBet(int betId) = 0;
    engine::TableView* getTable() const { return table; }

protected:
    CustomExt::UIWidget* root = nullptr;
    engine::TableView* table = nullptr;
};

// A list of one kind of records, built from the player's bets and shown in its rows.
template <class Record, class Row> class BetHistoryListOf : public BetHistoryContent {
public:
    void initData() override {
        records = makeRecords();
        table->reloadData();
    }
    void receiveBet(int betId) override {
        for (Record& r : records)
            if (r.betId == betId) r.state = TournatmentBetData::kCollected;
    }
    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(records.size()); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* t, int idx) override {
        auto* cell = dynamic_cast<Row*>(t->dequeueCell());
        if (!cell) cell = Row::create();
        if (!cell) return nullptr;
        const int record = recordOfRow(idx);
        if (record >= 0 && record < static_cast<int>(records.size()))
            cell->setSlotData(records[static_cast<size_t>(record)], idx);
        cell->setName(rowName() + std::to_string(idx));
        return cell;
    }
    const std::vector<Record>& getRecords() const { return records; }

protected:
    virtual std::vector<Record> makeRecords() const = 0;
    virtual int recordOfRow(int row) const { return row; }
    virtual std::string rowName() const = 0;
    std::vector<Record> records;
};

// The battle bets, newest first.
class BattlebetHistoryContent :
    public BetHistoryListOf<TopWorldClanBattleBet, BattleBetHistoryItem>,
    public DialogInstance<BattlebetHistoryContent> {
public:
    static BattlebetHistoryContent* create() { return createDialog<BattlebetHistoryContent>(); }
    static void destroy() { destroyInstance(); }

protected:
    std::vector<TopWorldClanBattleBet> makeRecords() const override { return bet_history::battleRecords(); }
    int recordOfRow(int row) const override { return static_cast<int>(records.size()) - 1 - row; }
    std::string rowName() const override { return "battle_bet_row_"; }
};

// The champion bets, oldest first.
class TopClanBetHistoryContent :
    public BetHistoryListOf<TopWorldClanBet, TopClanBetHistoryItem>,
    public DialogInstance<TopClanBetHistoryContent> {
public:
    static TopClanBetHistoryContent* create() { return createDialog<TopClanBetHistoryContent>(); }
    static void destroy() { destroyInstance(); }

protected:
    std::vector<TopWorldClanBet> makeRecords() const override { return bet_history::championRecords(); }
    std::string rowName() const override { return "champion_bet_row_"; }
};

class BetHistoryGUI : public BasePopupDialog, public DialogInstance<BetHistoryGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/BetHistoryGUI.json";
    enum Tab { kBattleTab = 1, kChampionTab = 2 };
    static BetHistoryGUI* create() { return createDialog<BetHistoryGUI>(); }
    bool init() override;
    void startDialog() override;
    std::string typeName() const override { return "BetHistoryGUI"; }

    void onButtonClick(engine::Ref* sender, unsigned event);
    void addContent(int tab);
    void updateData();
    void close(engine::Ref* sender, unsigned event);
    int getTab() const { return tab; }
    CustomExt::UIWidget* getRoot() const { return root; }

private:
    CustomExt::UIWidget* root = nullptr;
    int tab = kBattleTab;
};

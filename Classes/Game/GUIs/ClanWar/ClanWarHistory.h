#pragma once
// The finished wars: the clan's past wars and the war ranking, each a page of the tabbed window
// that asks for its list while the war manager holds none; a past war's statistics; and the
// outcome of the newest war with each side's reward.
#include "Game/ClanWar/DataWarClans.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Common/TableRows.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/TableView.h"

#include <vector>

namespace CustomExt {
class UIWidget;
}

namespace war_rows {
// The two clans' small emblems in "avatar_1" and "avatar_2", each in place of the one before.
void setEmblems(CustomExt::UIWidget* scope, int emblem, int enemyEmblem);
} // namespace war_rows

// A page listing one of the manager's lists of wars, a row per entry from its row layout's
// "rank_button". It stands as the only instance of its class until it leaves the stage.
class ClanWarListPage : public engine::Layer, public table_rows::RowsTable {
public:
    static constexpr const char* kFrameFile = "tarn_gui/NewProject/join_clan.json";
    static constexpr int kRowTag = 141;
    ~ClanWarListPage() override;
    // Reloads the rows from the manager's list.
    virtual void updateGui();

    int numberOfCellsInTableView(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;

    engine::TableView* getTable() const { return table; }
    int getRowWidth() const { return rowWidth; }
    int getRowHeight() const { return rowHeight; }
    // The row shown at that index, or null.
    CustomExt::UIWidget* rowAt(int idx) const;

protected:
    // The frame, the table and the row size; the list asked for (`request`) while none is held.
    bool initPage(const char* rowFile, int request);
    virtual const std::vector<DataClanWarHistory>* list() const = 0;
    virtual void fillRow(CustomExt::UIWidget* row, const DataClanWarHistory& war, int index) = 0;
    virtual const char* rowFile() const = 0;
    // A new row's buttons.
    virtual void prepareRow(CustomExt::UIWidget*) {}

    CustomExt::UIWidget* root = nullptr;
    engine::TableView* table = nullptr;
    int rowWidth = 0;
    int rowHeight = 0;
};

// One instance kept from getInstance() until the page leaves the stage or destroy().
template <class T> class ListPageInstance : public DialogInstance<T> {
public:
    static void destroy() { DialogInstance<T>::destroyInstance(); }
};

class ClanWarHistory : public ClanWarListPage, public ListPageInstance<ClanWarHistory> {
public:
    static constexpr const char* kRowFile = "tarn_gui/NewProject/clanwar_clan_history0.json";
    static ClanWarHistory* create();
    bool init() override;
    void onExit() override;
    std::string typeName() const override { return "ClanWarHistory"; }
    // The row's war in the status dialog, the tabbed window closed.
    void showDetail(engine::Ref* sender, unsigned event);

protected:
    const std::vector<DataClanWarHistory>* list() const override;
    void fillRow(CustomExt::UIWidget* row, const DataClanWarHistory& war, int index) override;
    const char* rowFile() const override { return kRowFile; }
    void prepareRow(CustomExt::UIWidget* row) override;
};

class ClanWarRank : public ClanWarListPage, public ListPageInstance<ClanWarRank> {
public:
    static constexpr const char* kRowFile = "tarn_gui/NewProject/clanwar_clan_history.json";
    static ClanWarRank* create();
    bool init() override;
    void onExit() override;
    std::string typeName() const override { return "ClanWarRank"; }

protected:
    const std::vector<DataClanWarHistory>* list() const override;
    void fillRow(CustomExt::UIWidget* row, const DataClanWarHistory& war, int index) override;
    const char* rowFile() const override { return kRowFile; }
};

// Both clans' statistics of one past war.
class ClanWarStatus : public BasePopupDialog, public DialogInstance<ClanWarStatus> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/ClanWarStatus.json";
    static ClanWarStatus* create() { return createDialog<ClanWarStatus>(); }
    bool init() override;
    std::string typeName() const override { return "ClanWarStatus"; }
    virtual void startDialog(const DataClanWarHistory& war);
    void close(engine::Ref* sender, unsigned event);
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    using BasePopupDialog::startDialog;
    CustomExt::UIWidget* root = nullptr;
};

// The newest war's outcome, both clans' figures and each side's reward.
class ClanWarResult : public BasePopupDialog, public DialogInstance<ClanWarResult> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/clanwar_result.json";
    static ClanWarResult* create() { return createDialog<ClanWarResult>(); }
    bool init() override;
    // Filled from the newest war at each opening.
    void startDialog() override;
    std::string typeName() const override { return "ClanWarResult"; }
    // False, nothing shown, while no war is held.
    virtual bool setInfo();
    static int getReWard(int outcome, int key);
    // The attacks of a side's members that won a star, and their destruction.
    static int getNumWin(const DataWarClans* side);
    static int getTotalPercent(const DataWarClans* side);
    void close(engine::Ref* sender, unsigned event);
    CustomExt::UIWidget* getRoot() const { return root; }
    // The outcome shown: 1 lose, 2 draw, 3 win; 0 before any.
    int getOutcome() const { return outcome; }

protected:
    CustomExt::UIWidget* root = nullptr;
    int outcome = 0;
};

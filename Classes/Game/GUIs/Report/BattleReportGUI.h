#pragma once
// The battle report window: the defence log, the attack log and the message box as tabs of the
// common tabbed window. The two log panels are made once and kept; each shows its log again every
// time its tab is picked.
#include "Engine/GUI/CloseCallBack.h"
#include "Game/Battle/LogBattleData.h"
#include "Game/Data/DataMessage.h"
#include "Game/Data/DataNewMail.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Control.h"
#include "engine/nodes/TableView.h"

#include <string>
#include <vector>

class MessageBoxGUI;
namespace CustomExt {
class UIWidget;
}

class BattleReportGUI :
    public engine::Layer,
    public engine::TableViewDataSource,
    public engine::TableViewDelegate,
    public CloseCallBack {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/join_clan.json";
    static constexpr const char* kSlotPicture = "history_gui/slot0.png";
    static constexpr int kBorderSize = 5;
    // The row's size when its picture is missing from the pack.
    static constexpr float kFallbackCellWidth = 820.f;
    static constexpr float kFallbackCellHeight = 150.f;
    static constexpr int TAB_DEFENCE = 0;
    static constexpr int TAB_ATTACK = 1;
    static constexpr int TAB_MESSAGE = 2;
    static constexpr int kNoTab = -1;
    static constexpr int kPageTag = 420;
    static constexpr const char* kDefenceTabName = "report_tab_defence";
    static constexpr const char* kAttackTabName = "report_tab_attack";
    static constexpr const char* kMessageTabName = "report_tab_message";

    static BattleReportGUI* create() { return engine::create<BattleReportGUI>(); }
    BattleReportGUI();
    ~BattleReportGUI() override;
    bool init() override;
    std::string typeName() const override { return "BattleReportGUI"; }

    // Opens the window with its three tabs (from the city's inbox button).
    static void startDialog();
    static void showDEFHistory();
    static void showATKHistory();
    static void showMessageBox();
    // The window's inbox messages followed by one message for each server mail the window shows.
    static std::vector<DataMessage> buildMessageList(const std::vector<DataMessage>& inbox,
                                                     const std::vector<DataNewMail>& mails);
    // Lets the kept panels go (at the end of the game screen).
    static void releasePanels();
    static BattleReportGUI* getDefencePanel() { return defencePanel; }
    static BattleReportGUI* getAttackPanel() { return attackPanel; }
    static MessageBoxGUI* getMessagePanel() { return messagePanel; }

    // The log the panel shows (not owned; the replay manager's) and whether it is the defence log.
    virtual void setLogList(const std::vector<LogBattleData>* list, bool defence);
    const std::vector<LogBattleData>* getShownList() const { return shownList; }
    bool isDefenceShown() const { return defenceShown; }
    virtual void setData() {}
    engine::TableView* getTable() const { return table; }
    const engine::Size& getCellSize() const { return cellSize; }

    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return cellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    int numberOfCellsInTableView(engine::TableView*) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // The log panels are filled again the next time they are shown.
    static bool updateDEF;
    static bool updateATK;
    static int lastTab;
    static bool returnToLastTab;

protected:
    static void showLogPanel(BattleReportGUI*& panel, const std::vector<LogBattleData>* list, bool defence);

    CustomExt::UIWidget* root = nullptr;
    engine::TableView* table = nullptr;
    engine::Size cellSize;
    const std::vector<LogBattleData>* shownList = nullptr;
    bool defenceShown = true;

    static BattleReportGUI* defencePanel; // one reference each, or null
    static BattleReportGUI* attackPanel;
    static MessageBoxGUI* messagePanel;
};

#pragma once
// One row of a battle log: the opponent, the loot, the stars, the destruction, the trophies and
// the troops used, with the replay, revenge and share buttons.
#include "Engine/GUI/CloseCallBack.h"
#include "Game/Battle/LogBattleData.h"
#include "engine/nodes/TableView.h"

#include <string>

class TroopReportTableView;
namespace CustomExt {
class UIWidget;
}
namespace fr {
class Button;
}

class LogTableViewCell : public engine::TableViewCell, public CloseCallBack {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/History_GUI.json";
    static constexpr const char* kSlotName = "slot_0";
    static constexpr const char* kBackgroundFormat = "history_gui/slot%d.png";
    static constexpr const char* kOpeningConfig = "json/OpeningConfig.json";
    static constexpr const char* kShareCooldownKey = "shareReplayCooldown";
    // Plain maps (scale 0.6 or less) have no share button.
    static constexpr double kShareMapScale = 0.6;
    static constexpr int kClanIconTag = 1;
    static constexpr int kStars = 3;
    static constexpr int kNoticeColour = 2;

    static LogTableViewCell* create() { return engine::create<LogTableViewCell>(); }
    ~LogTableViewCell() override;
    std::string typeName() const override { return "LogTableViewCell"; }

    virtual void createSlot(int index);
    virtual void setSlotData(const LogBattleData& entry, bool defence, int index);

    virtual void onReplay(engine::Ref* sender, unsigned event);
    virtual void onRevenge(engine::Ref* sender, unsigned event);
    virtual void onShare(engine::Ref* sender, unsigned event);
    // Run once the clouds have closed: plays the picked entry.
    virtual void sendReplayBattle();
    virtual void sendRevenge();
    // The shield warning was accepted.
    void acceptCallBack() override;

    // The result text's key of a battle in the defence log or the attack log.
    static const char* resultKey(bool defence, int stars);
    // Seconds between two shares, from the opening configuration (0 when it has none).
    static long shareCooldown();
    // Seconds still to wait before the next share; 0 or less: sharing is open.
    static long shareWaitLeft(long now, long long lastShare, long cooldown);

    CustomExt::UIWidget* getRoot() const { return root; }
    TroopReportTableView* getTroopTable() const { return troopTable; }
    // The row's background picture as last chosen (the pack may lack it).
    const std::string& getBackgroundPicture() const { return backgroundPicture; }
    int getLogId() const { return logId; }
    bool isDefence() const { return defence; }
    const std::string& getOpponentName() const { return opponentName; }
    fr::Button* getReplayButton() const { return replayButton; }
    fr::Button* getRevengeButton() const { return revengeButton; }
    fr::Button* getShareButton() const { return shareButton; }
    engine::Node* getClanIcon() const;

protected:
    CustomExt::UIWidget* root = nullptr; // the row's "slot_0"
    engine::Node* layer = nullptr;       // the layout's host, a child of the cell
    fr::Button* replayButton = nullptr;
    fr::Button* revengeButton = nullptr;
    fr::Button* shareButton = nullptr;
    TroopReportTableView* troopTable = nullptr;
    int troopClanIcon = 0;
    bool defence = true;
    int logId = 0;
    std::string opponentName;
    std::string backgroundPicture;
};

#pragma once
// The bet dialog: a battle bet on one clan of a battle or a champion bet, its stake option and
// resource cycled, the stake checked against the purse (the shortfall offered for sale).
#include "Game/Clan/TopWorldClan.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <vector>

class BattleBetDialog : public BasePopupDialog, public DialogInstance<BattleBetDialog> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/BattleBet.json";
    enum Tag { kAccept = 51, kNextOption = 101, kPreviousOption = 102, kNextResource = 103, kPreviousResource = 104 };
    static BattleBetDialog* create() { return createDialog<BattleBetDialog>(); }
    bool init() override;
    std::string typeName() const override { return "BattleBetDialog"; }

    void setClan(int index) { clanIndex = index; }
    void startDialog() override;
    void startWinnerBetDialog();
    void onButtonClick(engine::Ref* sender, unsigned event);
    void close(engine::Ref* sender, unsigned event);
    void cancelBet();
    void doBet();

    int getStake() const { return stake; }
    int getResourceIndex() const { return resourceIndex; }
    int getOptionIndex() const { return optionIndex; }
    int getKind() const { return kind; }
    CustomExt::UIWidget* getRoot() const { return root; }

private:
    void open(int kind);
    void initData();
    void showStake();

    int stake = 5000;
    int resourceIndex = 0;
    int kind = TournatmentBetData::kBattle;
    int optionIndex = 0;
    int optionCount = 0;
    std::vector<BetConfig> options;
    int clanIndex = 0;
    float rate = 1.f;
    CustomExt::UIWidget* root = nullptr;
};

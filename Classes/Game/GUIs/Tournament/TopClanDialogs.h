#pragma once
// The tournament's congratulation (the clan's final rank and the reward mail's uranium prize) and
// the champion's prize form (name, phone, a third contact line; sent as 7067, never logged).
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <string>

namespace engine {
class EditBox;
}

class TopClanCongratulationDialog : public BasePopupDialog, public DialogInstance<TopClanCongratulationDialog> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/TopClanChampionDialog.json";
    static constexpr const char* kLayoutFileLow = "tarn_gui/NewProject/TopClanChampionDialog_2.json";
    static TopClanCongratulationDialog* create() { return createDialog<TopClanCongratulationDialog>(); }
    std::string typeName() const override { return "TopClanCongratulationDialog"; }

    void startDialog(int mailId, int rank);
    void onButtonClick(engine::Ref* sender, unsigned event);
    void receiveGift();
    void receiveUraniumEffect();

    // The rank's texts: the message and its number, and the prize index (0 for no rank).
    static int prizeIndexOf(int rank) { return rank == -1 ? 0 : rank - 1; }
    static int messageNumberOf(int rank) { return rank == 1 || rank == -1 ? 0 : 1 << (rank - 1); }
    int getUraniumPrize() const { return uraniumPrize; }
    int getRank() const { return rank; }
    CustomExt::UIWidget* getRoot() const { return root; }

private:
    void initData();

    int rank = -1;
    int mailId = -1;
    CustomExt::UIWidget* root = nullptr;
    int uraniumPrize = 0;
};

class TopClanRegisterReceiveGift : public BasePopupDialog, public DialogInstance<TopClanRegisterReceiveGift> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/RegisterClanTournamentChampion.json";
    static constexpr int kFields = 3;
    static TopClanRegisterReceiveGift* create() { return createDialog<TopClanRegisterReceiveGift>(); }
    std::string typeName() const override { return "TopClanRegisterReceiveGift"; }
    void startDialog() override;
    void onButtonClick(engine::Ref* sender, unsigned event);
    void close(engine::Ref* sender, unsigned event);
    engine::EditBox* getInput(int i) const { return i >= 0 && i < kFields ? inputs[i] : nullptr; }
    // A field's text is good when it is not empty and a valid name.
    static bool isGood(const std::string& text);

private:
    void initGUI();

    CustomExt::UIWidget* root = nullptr;
    engine::EditBox* inputs[kFields] = {nullptr, nullptr, nullptr};
};

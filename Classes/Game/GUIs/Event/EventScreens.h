#pragma once
// The event dialogs behind EventsView: the gifts dialog (UpgradeTHGiftDialog), the town-hall
// event's overview (UpgradeTHGUI), the goat list (ListGoatGUI), the daily quest's window
// (DailyQuestGUI), the victory-star window (CollectStarGUI) and the slider's mark. Keeps
// nothing: each call finds the dialog.
#include "Game/Views/EventsView.h"

class EventScreens : public EventsView {
public:
    void startGiftDialog(const std::vector<DataInventoryItem>& items, bool townHallGift) override;
    void startTownHallGift(int level) override;
    void startGratefulGift(const std::vector<DataInventoryItem>& items) override;
    void townHallGiftShared() override;
    void updateTownHallEventTime() override;
    void refreshGoatList() override;
    void updateDailyQuest() override;
    void victoryStarsChanged(int collectedTier) override;
    void showVictoryStarMark() override;
    void spendGRolled(int value) override;
    void spendGStateArrived() override;
    void dailyChestAnswered(int code) override;
    void goblinShopContents(CPacket& reply) override;
    void startEventDailyGift(const std::string& title, const std::string& message,
                             const std::vector<DataInventoryItem>& gifts, std::function<void()> acceptCallback,
                             std::function<void()> closeCallback, bool flyToInventory) override;
    void openLoginGift() override;
    void openFreeGoatGift() override;
    void goatRankArrived(std::vector<UserInfoStruct>& list) override;
};

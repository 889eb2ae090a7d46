#pragma once
// The daily quest track: fifteen quests with their chests, today's quest the one to play, its
// chest collected once the quest is done, the track restarted for G once all fifteen are done,
// and the way to the goblin shop. Shows the player state's quest record; kept while the map
// scale is above the small-screen one, made anew on every opening otherwise.
#include "Game/Data/DailyQuestData.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Items/DataInventoryItem.h"

#include <string>
#include <vector>

namespace CustomExt {
class UIWidget;
}

class DailyQuestGUI : public BasePopupDialog, public DialogInstance<DailyQuestGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/gui_daily_quest.json";
    static constexpr int kSteps = 15;
    static constexpr int kLastStep = kSteps - 1;
    static constexpr int kChestPictureTag = 1;
    // Gift entries of "json/DailyGift.json" above this type, or of kLeftOutType, are no gifts.
    static constexpr int kLastGiftType = 100;
    static constexpr int kLeftOutType = 13;
    static constexpr int kRandomGiftPlaceholder = 99;

    static DailyQuestGUI* create() { return createDialog<DailyQuestGUI>(); }
    bool init() override;
    void onExit() override;
    std::string typeName() const override { return "DailyQuestGUI"; }

    // Opens on today's quest, scrolled to it.
    void startDialog() override;
    // Open while it stands on the stage.
    bool isOpen() const { return getParent() != nullptr; }
    // The quest or its progress changed.
    virtual void updateData();
    int getUpdateCount() const { return updates; }

    void selectQuest(engine::Ref* sender, unsigned event);
    void openChest(engine::Ref* sender, unsigned event);
    virtual void openChest(int step);
    void resetQuest(engine::Ref* sender, unsigned event);
    virtual void resetQuest();
    virtual void doReset();
    void showGoblinShop(engine::Ref* sender, unsigned event);
    void close(engine::Ref* sender, unsigned event);
    // The chest's 6004 answer: a refusal lets the chest be collected again.
    virtual void onChestAnswer(int code);

    // The chest of that step: its fixed gifts, then the random gift (a type-13 one left out).
    static std::vector<DataInventoryItem> getGiftDailyQuest(int step, int group, int item);
    // The chest's preview: its fixed gifts and a placeholder for the random one.
    static std::vector<DataInventoryItem> getGiftDailyQuestById(int step);
    // The picture of step i's chest with the track at `step`.
    static std::string chestPicture(int i, int step);

    CustomExt::UIWidget* getRoot() const { return root; }
    int getMaxTimes() const { return maxTimes; }
    bool isChestPending() const { return chestPending; }

protected:
    CustomExt::UIWidget* root = nullptr;
    std::vector<int> resetCosts;
    int maxTimes = 0;
    bool scrollToStep = false;
    // Centres the step's quest across "scrollview", within the view's offsets.
    void scrollToQuest(int step);
    // The chest of this step went with 6004; a second tap waits for the answer.
    bool chestPending = false;
    int pendingStep = -1;
    int updates = 0;
};

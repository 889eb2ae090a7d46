#pragma once
// The month gift: one gift per day of the month, collected in order and at most one a day; the
// day to take carries the selection border, the taken ones the finished mark. Made anew on
// every opening.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/Items/DataInventoryItem.h"

#include <vector>

namespace CustomExt {
class UIWidget;
}
class ItemButton;

class MonthGift : public BasePopupDialog {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/month_gift.json";
    static constexpr const char* kGiftFile = "json/MonthyGift.json";
    static constexpr int kDays = 31;
    static constexpr int kSelectionTag = 142;
    static constexpr int kFinishedTag = 141;

    static MonthGift* create();
    static MonthGift* getInstance() { return create(); }
    bool init() override;
    std::string typeName() const override { return "MonthGift"; }

    void startDialog() override;
    virtual void initGUI();
    virtual void updateUI();
    void getReward(engine::Ref* sender, unsigned event);
    // Takes gift i when it is the next one and none was taken today.
    virtual void getReward(int index);
    virtual void close(engine::Ref* sender, unsigned event);

    // The last day of the month of `t` (local time).
    static int lastDayOfMonth(long t);
    ItemButton* buttonAt(int i) const;
    const std::vector<DataInventoryItem>& getGifts() const { return gifts; }

protected:
    CustomExt::UIWidget* root = nullptr;
    std::vector<ItemButton*> buttons; // children of the scroll view
    std::vector<DataInventoryItem> gifts;
    int columns = 6;
    int startDay = 1;
};

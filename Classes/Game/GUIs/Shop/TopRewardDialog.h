#pragma once
// The reward of last week's farm-ranking place: the items, the place's cup, and on accept the
// items fly to the inventory and the G of the list is the player's.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Items/DataInventoryItem.h"

#include <string>
#include <vector>

class TopRewardDialog : public BasePopupDialog, public DialogInstance<TopRewardDialog> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/TopRewardGUI.json";
    static constexpr int kRowTag = 300; // the row of item cells in the reward container
    static constexpr int kCupTag = 100;

    static TopRewardDialog* create() { return createDialog<TopRewardDialog>(); }
    bool init() override;
    std::string typeName() const override { return "TopRewardDialog"; }

    // Opens on the reward of that place (1 to 10).
    virtual void startWithTop(const std::vector<DataInventoryItem>& items, int place);
    // The items fly and the dialog closes, once; an empty list leaves it open.
    virtual void accept(engine::Ref* sender, unsigned event);

    const std::vector<DataInventoryItem>& getItems() const { return items; }
    CustomExt::UIWidget* getRoot() const { return root; }
    engine::Node* getGiftRow() const { return giftRow; }
    // The cup picture shown, "" without the cup's place in the layout.
    std::string getCupPicture() const;

protected:
    CustomExt::UIWidget* root = nullptr;
    std::vector<DataInventoryItem> items;
    engine::Node* giftRow = nullptr;
    engine::Node* cupRow = nullptr;
    bool accepted = false;
};

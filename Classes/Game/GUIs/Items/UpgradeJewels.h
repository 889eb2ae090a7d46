#pragma once
// The jewel merge window ("upgrade_jewels.json"): jewels of one level become jewels of the next
// at the configured chance, "requireUp" of them for each. The list shows every level held; "+"
// and "-" (tap or hold) and "maxium" choose how many to make. One while open.
#include "Game/Data/DataJewelStruct.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Items/DataInventoryItem.h"

#include <string>

class RepeatButtons;

class UpgradeJewels : public BasePopupDialog, public DialogInstance<UpgradeJewels> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/upgrade_jewels.json";
    static constexpr int kFirstCellTag = 142;

    static UpgradeJewels* create() { return createDialog<UpgradeJewels>(); }
    bool init() override;
    std::string typeName() const override { return "UpgradeJewels"; }
    // Open while it stands on the stage.
    bool isOpen() const { return getParent() != nullptr; }

    virtual void startWithItem(const DataInventoryItem& jewel);
    // The stack of that id, else the first jewel stack held.
    virtual void selectJewel(int stackId);
    virtual void updateValue();
    // The inventory changed: the jewel list is made again.
    virtual void updateListJewel();
    virtual void plusStep();
    virtual void minusStep();
    virtual void setToMax(engine::Ref* sender, unsigned event);
    virtual void accept(engine::Ref* sender, unsigned event);
    virtual void close(engine::Ref* sender, unsigned event);

    int getUpdateCount() const { return updates; }
    int getNumber() const { return n; }
    int getSelectedId() const { return selectedId; }
    // Jewels held of the selected stack (0 without one).
    int held() const;
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
    RepeatButtons* repeat = nullptr; // a child
    int selectedId = -1;
    int selectedLevel = 0;
    DataJewelStruct next;
    int n = 1;
    int updates = 0;
};

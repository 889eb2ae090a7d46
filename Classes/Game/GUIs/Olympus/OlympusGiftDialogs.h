#pragma once
// The star gifts: a pop-up beside a gift button (what the gift holds, its threshold or its receive
// button), the dialog that receives every reached gift before leaving the screen or restarting,
// and the event's daily gift.
#include "Game/Items/DataInventoryItem.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/nodes/Layer.h"

#include <vector>

namespace CustomExt {
class UIWidget;
}
namespace fr {
class Button;
}

class GiftDialog : public engine::Layer, public DialogInstance<GiftDialog> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/OlympusGiftDialog.json";
    static constexpr int kRowTag = 141;
    static constexpr int kScreenZ = 100000;
    static constexpr int kTouchPriority = -10000;
    static GiftDialog* create() { return createDialog<GiftDialog>(); }
    // The pop-up shown, if any, goes.
    static void closeShown();
    bool init() override;
    std::string typeName() const override { return "GiftDialog"; }
    bool ccTouchBegan(engine::Touch*, engine::Event*) override;

    // The gift of the button's tag beside the button.
    virtual void show(fr::Button* giftButton);
    void onButtonClick(engine::Ref* sender, unsigned event);
    virtual void onReceive();
    int getIndex() const { return index; }
    const std::vector<DataInventoryItem>& getItems() const { return items; }
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
    fr::Button* button = nullptr;
    int index = -1;
    std::vector<DataInventoryItem> items;
};

class ReceiAllGiftDialog : public BasePopupDialog, public DialogInstance<ReceiAllGiftDialog> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/OlympusReceiveAllGift.json";
    static constexpr int kRowTag = 141;
    enum { kCancel = 0, kAccept = 1 };
    static ReceiAllGiftDialog* create() { return createDialog<ReceiAllGiftDialog>(); }
    bool init() override;
    std::string typeName() const override { return "ReceiAllGiftDialog"; }
    // Restart mode: the restart dialog follows; home mode: the screen closes.
    void setReset(bool reset) { restart = reset; }
    bool isReset() const { return restart; }
    void startDialog() override;
    void onButtonClick(engine::Ref* sender, unsigned event);
    virtual void onButtonClick(int tag);
    const std::vector<DataInventoryItem>& getItems() const { return items; }
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
    bool restart = false;
    std::vector<DataInventoryItem> items;
};

class DailyGiftGUI : public BasePopupDialog, public DialogInstance<DailyGiftGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/RoseEvent_DailyGift.json";
    static DailyGiftGUI* create() { return createDialog<DailyGiftGUI>(); }
    bool init() override;
    std::string typeName() const override { return "DailyGiftGUI"; }
    void startDialog() override;
    void onButtonClick(engine::Ref* sender, unsigned event);
    const std::vector<DataInventoryItem>& getItems() const { return items; }
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
    engine::Node* row = nullptr;
    std::vector<DataInventoryItem> items;
};

// A row of item buttons under `holder` (tag 141, replacing the last), spaced by the border; its
// width.
float olympusItemRow(engine::Node* holder, const std::vector<DataInventoryItem>& items, bool stored);

#pragma once
// The daily gift of an event: a title, a message, the row of today's gifts and one button. The
// caller's accept action runs once, on the first press; the gifts fly to the inventory when the
// caller asks for it. Made once and kept for the run.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Items/DataInventoryItem.h"

#include <functional>
#include <string>
#include <vector>

namespace CustomExt {
class UIWidget;
}

class EventDailyGiftGUI : public BasePopupDialog, public DialogInstance<EventDailyGiftGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/RoseEvent_DailyGift.json";
    static constexpr float kItemScale = 0.63f;

    static EventDailyGiftGUI* create() { return createDialog<EventDailyGiftGUI>(); }
    bool init() override;
    std::string typeName() const override { return "EventDailyGiftGUI"; }

    // Title and message as localisation keys (ready texts pass through).
    virtual void startDialog(const std::string& title, const std::string& message,
                             const std::vector<DataInventoryItem>& gifts, std::function<void()> acceptCallback,
                             std::function<void()> closeCallback, bool flyToInventory);
    // The rose event's form: no callbacks, the gifts fly.
    virtual void startDialog(const std::string& titleKey, const std::string& textKey,
                             std::vector<DataInventoryItem> gifts);
    void startDialog() override { BasePopupDialog::startDialog(); }
    void onButtonClick(engine::Ref* sender, unsigned event);
    virtual void onButtonClick();
    void close();

    bool isShowing() const { return showing; }
    const std::string& getTitleKey() const { return titleKey; }
    const std::string& getTextKey() const { return textKey; }
    const std::vector<DataInventoryItem>& getItems() const { return items; }
    CustomExt::UIWidget* getRoot() const { return root; }
    bool fliesToInventory() const { return flyToInventory; }

protected:
    void initData();

    CustomExt::UIWidget* root = nullptr;
    bool showing = false;
    std::string titleKey;
    std::string textKey;
    std::vector<DataInventoryItem> items;
    std::function<void()> acceptCallback;
    std::function<void()> closeCallback;
    bool flyToInventory = false;
};

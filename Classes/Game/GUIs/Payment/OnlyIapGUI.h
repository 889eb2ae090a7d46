#pragma once
// The store's products alone, for players who are offered no other channel (or while payments
// are off). Built on its first opening; the grid is built anew on every opening.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <vector>

class BuyCoinByUSDItem;
namespace CustomExt {
class UIWidget;
}

class OnlyIapGUI : public BasePopupDialog, public DialogInstance<OnlyIapGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/OnlyIapGUI.json";
    static constexpr float kMaxWidth = 480.f;
    static constexpr float kMaxWidthSmall = 275.f;

    using DialogInstance<OnlyIapGUI>::getInstance;
    using DialogInstance<OnlyIapGUI>::getCurInstance;
    using DialogInstance<OnlyIapGUI>::destroyInstance;
    static OnlyIapGUI* create() { return createDialog<OnlyIapGUI>(); }
    bool init() override;
    void startDialog() override;
    virtual void close(engine::Ref* sender, unsigned event);
    const std::vector<BuyCoinByUSDItem*>& getItems() const { return items; }
    std::string typeName() const override { return "OnlyIapGUI"; }

protected:
    CustomExt::UIWidget* root = nullptr;
    std::vector<BuyCoinByUSDItem*> items;
};

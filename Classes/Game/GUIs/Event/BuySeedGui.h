#pragma once
// The rose event's seed shop: seeds for G, a few a day. Each purchase of the day has its own price
// ("roseEventStepMoney"); the seeds arrive with the server's item list after 7014. Built once and
// refreshed on every opening.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

namespace CustomExt {
class UIWidget;
}
class ItemButton;

class BuySeedGui : public BasePopupDialog, public DialogInstance<BuySeedGui> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/RoseEvent_BuySeed.json";
    static BuySeedGui* create() { return createDialog<BuySeedGui>(); }
    bool init() override;
    std::string typeName() const override { return "BuySeedGui"; }
    void startDialog() override;
    virtual void updateData();
    // "button": one purchase, when one is left today and the G is paid.
    virtual void buy();
    // The purchases a day: "roseEventMaxSeedShop", never beyond the prices configured.
    static int purchasesPerDay();
    static int purchasesLeft();

    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    void onButtonClick(engine::Ref* sender, unsigned event);
    void close(engine::Ref* sender, unsigned event);

    CustomExt::UIWidget* root = nullptr;
    ItemButton* seed = nullptr; // a child of "panel_gift"
};

#pragma once
// The rose event's seed shop: seeds for G, a few a day.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

class BuySeedGui : public BasePopupDialog, public DialogInstance<BuySeedGui> {
public:
    static BuySeedGui* create() { return createDialog<BuySeedGui>(); }
    std::string typeName() const override { return "BuySeedGui"; }
    void startDialog() override;
};

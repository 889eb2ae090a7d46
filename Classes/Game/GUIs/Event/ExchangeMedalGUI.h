#pragma once
// The rose event's medal exchange: medals for a decoration or a gift.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

class ExchangeMedalGUI : public BasePopupDialog, public DialogInstance<ExchangeMedalGUI> {
public:
    static ExchangeMedalGUI* create() { return createDialog<ExchangeMedalGUI>(); }
    std::string typeName() const override { return "ExchangeMedalGUI"; }
    void startDialog() override;
};

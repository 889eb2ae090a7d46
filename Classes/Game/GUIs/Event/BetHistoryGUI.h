#pragma once
// The bet-history window. It is kept between openings; a language switch takes it off the stage.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

class BetHistoryGUI : public BasePopupDialog, public DialogInstance<BetHistoryGUI> {
public:
    static BetHistoryGUI* create() { return createDialog<BetHistoryGUI>(); }
    std::string typeName() const override { return "BetHistoryGUI"; }
};

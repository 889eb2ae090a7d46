#pragma once
// The first top-up offer. It keeps the texts of the language it was built in, so a language
// switch destroys it and the next opening builds it again.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

class FirstBuyGDialog : public BasePopupDialog, public DialogInstance<FirstBuyGDialog> {
public:
    static FirstBuyGDialog* create() { return createDialog<FirstBuyGDialog>(); }
    static FirstBuyGDialog* getInstane() { return getInstance(); }
    std::string typeName() const override { return "FirstBuyGDialog"; }
};

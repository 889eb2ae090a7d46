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
    // The offer for a channel (0 cards, 1 SMS) in a mode, with or without its close button.
    // Until the offer is built it only counts the askings.
    virtual void showDialog(int channel, int mode, bool closeButton);
    int getAskCount() const { return asks; }
    int getLastChannel() const { return lastChannel; }

protected:
    int asks = 0;
    int lastChannel = -1;
};

#pragma once
// The troop request dialog of the clan castle. Only its opening is here so far; its text box and
// the request it sends come with the clan's request screens.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

class ClanRequestTroop : public BasePopupDialog, public DialogInstance<ClanRequestTroop> {
public:
    static ClanRequestTroop* create() { return createDialog<ClanRequestTroop>(); }
    std::string typeName() const override { return "ClanRequestTroop"; }
    // Open from startDialog until it closes.
    bool isOpen() const { return open; }
    void startDialog() override {
        open = true;
        BasePopupDialog::startDialog();
    }
    void remove() override {
        open = false;
        BasePopupDialog::remove();
    }

private:
    bool open = false;
};

#pragma once
// The troop request dialog of the clan castle: the request text, saved per user, sent as 3002.
#include "Game/GUIs/Clan/ClanTextDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

class ClanRequestTroop : public ClanTextDialog, public DialogInstance<ClanRequestTroop> {
public:
    static ClanRequestTroop* create() { return createDialog<ClanRequestTroop>(); }
    std::string typeName() const override { return "ClanRequestTroop"; }
    // The stored default of the player's last request text: the key, then the decimal user id.
    static std::string savedTextKey();
    static std::string savedText();

    // Open from startDialog until it closes.
    bool isOpen() const { return open; }
    // Opens with the saved text, or the localised default when none is saved.
    void startDialog() override;
    void remove() override;
    void accept(engine::Ref* sender, unsigned event) override;

private:
    bool open = false;
};

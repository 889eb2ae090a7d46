#pragma once
// The player's troop request text for his war castle, sent as 15018.
#include "Game/GUIs/Clan/ClanTextDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

class ClanRequestName : public ClanTextDialog, public DialogInstance<ClanRequestName> {
public:
    static ClanRequestName* create() { return createDialog<ClanRequestName>(); }
    bool init() override;
    std::string typeName() const override { return "ClanRequestName"; }
    void accept(engine::Ref* sender, unsigned event) override;
    void close(engine::Ref* sender, unsigned event) override;
};

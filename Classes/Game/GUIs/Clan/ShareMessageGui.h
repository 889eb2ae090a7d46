#pragma once
// Shares a logged battle with the player's clan: a short message, then 4009 with the replay.
#include "Game/GUIs/Clan/ClanTextDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

class ShareMessageGui : public ClanTextDialog, public DialogInstance<ShareMessageGui> {
public:
    static ShareMessageGui* create() { return createDialog<ShareMessageGui>(); }
    bool init() override;
    std::string typeName() const override { return "ShareMessageGui"; }

    // Opens for the replay of that log entry (attack: the player was the attacker).
    virtual void startShare(int replayId, bool attack);
    // Sends the share with the text as typed; the last share time starts the cool-down.
    void accept(engine::Ref* sender, unsigned event) override;

    int getReplayId() const { return replayId; }
    bool isAttack() const { return attackFlag; }

protected:
    int replayId = -1;
    bool attackFlag = false;
};

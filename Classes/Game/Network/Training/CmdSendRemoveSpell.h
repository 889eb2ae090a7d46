#pragma once
// Request 11016: remove spells. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendRemoveSpell : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendRemoveSpell() : CPacket(kCapacity) {}
};

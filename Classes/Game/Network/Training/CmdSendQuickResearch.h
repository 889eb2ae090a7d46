#pragma once
// Request 11007: finish the research now. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendQuickResearch : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendQuickResearch() : CPacket(kCapacity) {}
};

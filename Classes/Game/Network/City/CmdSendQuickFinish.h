#pragma once
// Requests 2006 and 2005: a timed job is finished (now, or because its time ran out).
#include "Engine/Network/packet/CPacket.h"
#include "Game/Network/City/CityCommands.h"

#include <string>

class CmdSendQuickFinish : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendQuickFinish() : CPacket(kCapacity) {
        setCommandId(city_cmd::QUICK_FINISH);
        setWaitForReply(true);
    }
    // Type code, then object id.
    void putData(int objectId, const std::string& type) {
        putString(type);
        putInt(objectId);
    }
};

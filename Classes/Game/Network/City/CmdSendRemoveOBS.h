#pragma once
// Requests 2010, 2011 and 2017: removing an obstacle or a rose.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Network/City/CityCommands.h"

#include <string>

class CmdSendRemoveOBS : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendRemoveOBS() : CPacket(kCapacity) { setCommandId(city_cmd::REMOVE_OBSTACLE); }
    // Type code, object id, builder-hut id.
    void putData(int objectId, const std::string& type, int builderId) {
        putString(type);
        putInt(objectId);
        putInt(builderId);
    }
};
